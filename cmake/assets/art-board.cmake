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
