# The quest screens' layouts and button words: the map, the level browser,
# the story screen and the tutorial (their pictures and data come from the
# map and story art).
foreach(screen mapScreen showLevels storyScreen tutorial)
  marrowstone_copy_assets(FROM gui/${screen}/en TO gfx/gui/${screen}/en FILES ${screen}.gui)
endforeach()
marrowstone_copy_assets(FROM txt/en TO txt/en FILES quest.txt)
# The story screen's panel, drawn by the story art, comes with its GUI file.
marrowstone_pictures(SCRIPT stories/panel.py PICTURES panel gfx/gui/storyScreen/panel.png)
