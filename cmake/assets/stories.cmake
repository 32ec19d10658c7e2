# The twelve picture stories between the stages of the quest: the story
# files, their text table and the slides (painted from the places'
# backgrounds and the cast).
set(_story_files "")
foreach(n RANGE 1 12)
  list(APPEND _story_files "story${n}.txt")
endforeach()
marrowstone_copy_assets(FROM data TO data FILES ${_story_files})
marrowstone_copy_assets(FROM txt/en TO txt/en FILES story.txt)

# The story screen's panel (stories/panel.py) is built beside the screen's
# GUI file, in quest-screens.cmake.

# Slides per story, in order; each is drawn by stories/slides.py.
set(_story_slide_counts 3 3 3 3 3 3 2 3 2 3 3 3)
set(_slides "")
set(n 0)
foreach(count ${_story_slide_counts})
  math(EXPR n "${n} + 1")
  foreach(k RANGE 1 ${count})
    list(APPEND _slides "story${n}_${k}" "gfx/stories/story${n}_${k}.jpg")
  endforeach()
endforeach()
# One slide shows the board's own chips, so the chips come first.
file(GLOB _story_pieces CONFIGURE_DEPENDS "${ASSETS_DIR}/stories/*.py")
marrowstone_pictures(SCRIPT stories/slides.py
  DEPENDS ${_story_pieces} ${MARROWSTONE_CAST_FILES} "${ASSETS_DIR}/backgrounds/backgrounds.py"
          "${GAME_DIR}/gfx/chips/chip2.png"
  PICTURES ${_slides})
