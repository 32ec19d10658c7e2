# The game font (converted from Debian's Cherry Bomb, with its licence), the
# window title and the window icon.
set(MARROWSTONE_FONT_SOURCE /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf)
set(MARROWSTONE_FONT_COPYRIGHT /usr/share/doc/fonts-cherrybomb/copyright)
if(NOT EXISTS "${MARROWSTONE_FONT_SOURCE}")
  message(FATAL_ERROR "${MARROWSTONE_FONT_SOURCE} not found: run scripts/install-deps.sh (package fonts-cherrybomb)")
endif()
set(MARROWSTONE_FONT "${GAME_DIR}/gfx/fonts/font1.ttf")
add_custom_command(OUTPUT "${MARROWSTONE_FONT}" "${GAME_DIR}/gfx/fonts/OFL.txt"
  COMMAND ${PYTHON_FOR_ASSETS} "${ASSETS_DIR}/fonts/make_font.py" "${MARROWSTONE_FONT_SOURCE}"
          "${MARROWSTONE_FONT_COPYRIGHT}" "${MARROWSTONE_FONT}" "${GAME_DIR}/gfx/fonts/OFL.txt"
  DEPENDS "${ASSETS_DIR}/fonts/make_font.py" "${MARROWSTONE_FONT_SOURCE}"
  COMMENT "game/gfx/fonts/font1.ttf" VERBATIM)
marrowstone_asset_outputs("${MARROWSTONE_FONT}" "${GAME_DIR}/gfx/fonts/OFL.txt")

marrowstone_copy_assets(FROM txt/en TO txt/en FILES name.txt)

marrowstone_pictures(SCRIPT gfx/icon.py DEPENDS "${ASSETS_DIR}/gfx/chips.py" PICTURES icon gfx/icon.png)
