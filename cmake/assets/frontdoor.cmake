# The front door: the main menu, the players' panels (profile manager, name
# entry, yes/no question), continue-quest, champions and credits — their
# GUI files and text tables. The pictures are in frontdoor-art.cmake.
marrowstone_copy_assets(FROM txt/en TO txt/en FILES
  mainMenu.txt profileManager.txt resume.txt champions.txt credits.txt)

foreach(screen mainMenu profileManager enterText popUp continueQuest)
  marrowstone_copy_assets(FROM gui/${screen}/en TO gfx/gui/${screen}/en FILES ${screen}.gui)
endforeach()
marrowstone_copy_assets(FROM gui/championsScreen/en TO gfx/gui/championsScreen/en FILES champions.gui)
