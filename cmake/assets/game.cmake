# The game screen's content: quest levels, power-up data, the texts of the
# game screen, the level summary and the options panel, and their pictures.
# The quest's levels are written by data/levels/generate.py from the stage
# maps; every level file there is part of the game.
file(GLOB _game_levels RELATIVE "${ASSETS_DIR}/data/levels" CONFIGURE_DEPENDS
  "${ASSETS_DIR}/data/levels/level-*.txt")
marrowstone_copy_assets(FROM data/levels TO data/levels FILES ${_game_levels})
marrowstone_copy_assets(FROM data TO data FILES PowerUpsData.txt)
marrowstone_copy_assets(FROM txt/en TO txt/en FILES game.txt powerUps.txt summary.txt options.txt)

marrowstone_copy_assets(FROM gui/mainGame/en TO gfx/gui/mainGame/en FILES mainGame.gui)
set(_game_pictures "")
foreach(name counter cash time tiles popupmini arrow down lock explosive
             powerUp0 powerUp1 powerUp2 powerUp3 menu menuOver menuClick)
  list(APPEND _game_pictures ${name} gfx/gui/mainGame/${name}.png)
endforeach()
marrowstone_pictures(SCRIPT gui/mainGame/pictures.py PICTURES ${_game_pictures})

marrowstone_copy_assets(FROM gui/summary/en TO gfx/gui/levelSummary/en FILES levelSummary.gui)
marrowstone_pictures(SCRIPT gui/summary/pictures.py PICTURES
  panel gfx/gui/levelSummary/panel.png
  ok gfx/gui/levelSummary/ok.png
  okOver gfx/gui/levelSummary/ok_over.png
  okClick gfx/gui/levelSummary/ok_click.png)

marrowstone_copy_assets(FROM gui/options/en TO gfx/gui/options/en FILES options.gui)
set(_options_pictures "")
foreach(name panel barRim button buttonOver buttonClick ok okOver okClick minus minusOver minusClick
             plus plusOver plusClick checkOn checkOnOver checkOff checkOffOver)
  list(APPEND _options_pictures ${name} gfx/gui/options/${name}.png)
endforeach()
# The continue-quest screen shares the options panel and pins its note on it.
list(APPEND _options_pictures note gfx/gui/continueQuest/note.png)
marrowstone_pictures(SCRIPT gui/options/pictures.py PICTURES ${_options_pictures})

# The backgrounds of the quest's ten places.
set(_backgrounds "")
foreach(name BG1_city BG2_bar BG9_thriftstore BG5_suburbnight BG4_forestnight BG4b_forestday
             BG6_swamp BG3_creepyhouse BG7_tribalvillagenight BG8_villagenight)
  list(APPEND _backgrounds ${name} gfx/backgrounds/${name}.png)
endforeach()
marrowstone_pictures(SCRIPT backgrounds/backgrounds.py PICTURES ${_backgrounds})
