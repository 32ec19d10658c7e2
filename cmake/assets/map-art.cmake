# The quest map: the painted map in its two versions, the markers, the arrow,
# the hover plate, the bottom panel and the mouse's hit point, all drawn
# around one road; the level list of the map is written from the same road,
# so every marker stands on the painted road.
set(_map_dir "${ASSETS_DIR}/gui/mapScreen")
set(_map_pictures back gfx/gui/mapScreen/back.jpg backDark gfx/gui/mapScreen/backDark.jpg)
foreach(name levelImg0 levelImg1 stageImg0 stageImg1 arrow overPanel panel)
  list(APPEND _map_pictures ${name} gfx/gui/mapScreen/${name}.png)
endforeach()
list(APPEND _map_pictures point gfx/point.png)
marrowstone_pictures(SCRIPT gui/mapScreen/pictures.py
  DEPENDS "${_map_dir}/road.py" "${_map_dir}/scenery.py"
  PICTURES ${_map_pictures})

# One marker per quest level file (the road has room for 100), so the list
# grows by itself as levels are added.
set(_map_levels "${GAME_DIR}/data/levels.txt")
file(GLOB _map_level_files CONFIGURE_DEPENDS "${ASSETS_DIR}/data/levels/level-*.txt")
add_custom_command(OUTPUT "${_map_levels}"
  COMMAND ${PYTHON_FOR_ASSETS} "${_map_dir}/road.py" levels "${_map_levels}" "${ASSETS_DIR}/data/levels"
  DEPENDS "${_map_dir}/road.py" ${_map_level_files}
  COMMENT "game/data/levels.txt" VERBATIM)
marrowstone_asset_outputs("${_map_levels}")

# The markers' layout by numbers: 100 markers, stages where the quest's
# stages begin, none touching another, none under the panel or off the
# screen, and the widest hover label inside its plate.
if(MARROWSTONE_TESTS)
  add_test(NAME map_marker_layout
    COMMAND ${PYTHON_FOR_ASSETS} "${_map_dir}/road.py" check "${GAME_DIR}")
endif()

# The level browser's panel, which rises over the map.
marrowstone_pictures(SCRIPT gui/showLevels/pictures.py PICTURES panel gfx/gui/showLevels/panel.png)

# The tutorial: its panel, the eight tips (data and texts) and their
# pictures, drawn from the game's own chips, slabs, buttons and markers and
# the cast's hero, so the tips follow the board's art when it changes.
marrowstone_pictures(SCRIPT gui/tutorial/pictures.py PICTURES panel gfx/gui/tutorial/panel.png)
set(_tip_pictures "")
foreach(name tip1_swap tip1_match tip2_before tip2_arrow tip2_after tip3_chained tip3_broken
             tip4_button tip4_effect tip5_button tip5_effect tip6_button tip6_effect tip7_button tip7_effect tip8_map)
  list(APPEND _tip_pictures ${name} gfx/tutorial/${name}.png)
endforeach()
marrowstone_pictures(SCRIPT gui/tutorial/tips.py
  DEPENDS "${ASSETS_DIR}/gfx/chips.py" "${ASSETS_DIR}/gfx/tiles.py" "${ASSETS_DIR}/gui/mainGame/pictures.py"
          "${_map_dir}/pictures.py" "${_map_dir}/scenery.py" "${_map_dir}/road.py" "${ASSETS_DIR}/cast/cast.py"
          "${MARROWSTONE_FONT}" "${GAME_DIR}/txt/en/options.txt"
  PICTURES ${_tip_pictures})
marrowstone_copy_assets(FROM data TO data FILES tips.txt)
marrowstone_copy_assets(FROM txt/en TO txt/en FILES tutorial.txt)
