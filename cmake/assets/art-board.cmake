# The board's pictures: slabs, frame and chain on the 48-pixel grid, the
# chips, the particles and the captions lettered in the game font.
marrowstone_pictures(SCRIPT gfx/tiles.py PICTURES
  tile0 gfx/tiles/tile0.png
  tile1 gfx/tiles/tile1.png
  frame gfx/tiles/frame.png
  chain gfx/tiles/chain.png)

marrowstone_pictures(SCRIPT gfx/chips.py PICTURES
  chip1 gfx/chips/chip1.png
  chip2 gfx/chips/chip2.png
  chip3 gfx/chips/chip3.png
  chip4 gfx/chips/chip4.png
  chip5 gfx/chips/chip5.png
  chip6 gfx/chips/chip6.png
  chip7 gfx/chips/chip7.png
  chip8 gfx/chips/chip8.png
  bomb gfx/chips/bomb.png)

marrowstone_pictures(SCRIPT gfx/particles.py PICTURES
  part0 gfx/part0.png
  part1 gfx/part1.png
  part2 gfx/part2.png
  part3 gfx/part3.png)

# Lettered in the built game font, so they follow it when it changes.
marrowstone_pictures(SCRIPT gfx/captions.py DEPENDS "${MARROWSTONE_FONT}" PICTURES
  readysetgo gfx/captions/en/readysetgo.png
  victory gfx/captions/en/victory.png
  noCash gfx/captions/en/noCash.png
  noMoves gfx/captions/en/noMoves.png)
