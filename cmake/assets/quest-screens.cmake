# The quest screens' layouts and button words: the map, the level browser
# and the tutorial (their pictures and data come from the map art).
foreach(screen mapScreen showLevels tutorial)
  marrowstone_copy_assets(FROM gui/${screen}/en TO gfx/gui/${screen}/en FILES ${screen}.gui)
endforeach()
marrowstone_copy_assets(FROM txt/en TO txt/en FILES quest.txt)
