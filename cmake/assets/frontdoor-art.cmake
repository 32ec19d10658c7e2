# The front door's pictures: the studio splash, the loading screen with its
# bar and the game's logo, the main menu's painting, figures, panels and
# buttons, and the champions table's panel. The figures come from the cast,
# the paintings borrow the places' pieces from the backgrounds.
set(_front_door_depends ${MARROWSTONE_CAST_FILES} "${ASSETS_DIR}/backgrounds/backgrounds.py")

marrowstone_pictures(SCRIPT gui/loadingScreen/pictures.py DEPENDS ${_front_door_depends} "${MARROWSTONE_FONT}" PICTURES
  splash gfx/branding/splash0.jpg
  background gfx/gui/loadingScreen/background.jpg
  bar0 gfx/gui/loadingScreen/bar0.png
  bar1 gfx/gui/loadingScreen/bar1.png
  logo gfx/gui/loadingScreen/en/logo.png)

marrowstone_pictures(SCRIPT gui/mainMenu/pictures.py DEPENDS ${_front_door_depends} PICTURES
  back gfx/gui/mainMenu/back.jpg
  hero gfx/gui/mainMenu/hero.png
  zombie0 gfx/gui/mainMenu/zombie0.png
  zombie1 gfx/gui/mainMenu/zombie1.png
  zombie2 gfx/gui/mainMenu/zombie2.png
  panelUp gfx/gui/mainMenu/panel_up.png
  panelDown gfx/gui/mainMenu/panel_down.png
  button gfx/gui/mainMenu/button.png
  buttonOver gfx/gui/mainMenu/buttonOver.png
  buttonClick gfx/gui/mainMenu/buttonClick.png
  exit gfx/gui/mainMenu/exit.png
  exitOver gfx/gui/mainMenu/exitOver.png
  exitClick gfx/gui/mainMenu/exitClick.png)

marrowstone_pictures(SCRIPT gui/championsScreen/pictures.py PICTURES
  panel gfx/gui/championsScreen/panel.png)
