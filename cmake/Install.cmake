# Installs the game the way a Debian game is laid out:
#   <prefix>/lib/games/marrowstone/   the two programs and the resource folder game/
#   <prefix>/games/                   links to both programs (on the player's PATH)
#   <prefix>/share/applications, metainfo, icons/hicolor   desktop integration
#   <prefix>/share/doc/marrowstone/   the game's licence and every shipped notice
# The programs find game/ beside their real location, so the links work
# from any folder; the game writes only to the XDG data folder.
include(GNUInstallDirs)

set(MARROWSTONE_APP_ID "org.marrowstone.Marrowstone")
set(MARROWSTONE_HOMEPAGE "https://codeberg.org/marrowstone/marrowstone" CACHE STRING
    "Project home page, named in the AppStream metadata (screenshots are taken from its docs/screenshots)")
set(MARROWSTONE_LIB_DIR "lib/games/marrowstone")
set(MARROWSTONE_DESKTOP_DIR "${CMAKE_BINARY_DIR}/desktop")

install(TARGETS marrowstone marrowstone-tool RUNTIME DESTINATION "${MARROWSTONE_LIB_DIR}")
if(MARROWSTONE_ASSETS)
  install(DIRECTORY "${MARROWSTONE_OUTPUT_DIR}/game" DESTINATION "${MARROWSTONE_LIB_DIR}"
          PATTERN "*.tmp*" EXCLUDE)
endif()
foreach(program marrowstone marrowstone-tool)
  install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
    file(CREATE_LINK \"../${MARROWSTONE_LIB_DIR}/${program}\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/${program}\" SYMBOLIC)")
endforeach()

# Desktop entry, AppStream metadata and icons.
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop/${MARROWSTONE_APP_ID}.metainfo.xml"
               "${MARROWSTONE_DESKTOP_DIR}/${MARROWSTONE_APP_ID}.metainfo.xml" @ONLY)
set(_icon_sizes 16 32 48 64 128 256)
set(_icon_outputs "${MARROWSTONE_DESKTOP_DIR}/icons/scalable/${MARROWSTONE_APP_ID}.svg")
foreach(n ${_icon_sizes})
  list(APPEND _icon_outputs "${MARROWSTONE_DESKTOP_DIR}/icons/${n}x${n}/${MARROWSTONE_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${_icon_outputs}
  COMMAND /usr/bin/python3 "${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop/make_icons.py"
          "${MARROWSTONE_DESKTOP_DIR}/icons" "${MARROWSTONE_APP_ID}"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop/make_icons.py"
          "${CMAKE_CURRENT_SOURCE_DIR}/assets/gfx/icon.py" "${CMAKE_CURRENT_SOURCE_DIR}/assets/gfx/chips.py"
          ${MARROWSTONE_STYLE_FILES}
  COMMENT "desktop icons" VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${_icon_outputs})

install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop/${MARROWSTONE_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${MARROWSTONE_DESKTOP_DIR}/${MARROWSTONE_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
install(FILES "${MARROWSTONE_DESKTOP_DIR}/icons/scalable/${MARROWSTONE_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps")
foreach(n ${_icon_sizes})
  install(FILES "${MARROWSTONE_DESKTOP_DIR}/icons/${n}x${n}/${MARROWSTONE_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${n}x${n}/apps")
endforeach()

# Licences: the game's own, the notices, the font's, and the Debian notices
# of the linked libraries where this machine has them.
set(_doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/marrowstone")
install(FILES LICENSE NOTICE.md README.md DESTINATION "${_doc_dir}")
if(MARROWSTONE_ASSETS)
  install(FILES "${MARROWSTONE_OUTPUT_DIR}/game/gfx/fonts/OFL.txt" DESTINATION "${_doc_dir}/licences"
          RENAME font1-OFL.txt)
endif()
foreach(package libsdl2-2.0-0 liblua5.1-0 libpng16-16 libjpeg62-turbo zlib1g libogg0 libvorbis0a libfreetype6)
  if(EXISTS "/usr/share/doc/${package}/copyright")
    install(FILES "/usr/share/doc/${package}/copyright" DESTINATION "${_doc_dir}/licences"
            RENAME "${package}.copyright")
  endif()
endforeach()

if(MARROWSTONE_TESTS AND MARROWSTONE_ASSETS)
  add_test(NAME install.FromScratchPrefix
           COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_test.sh" "${CMAKE_BINARY_DIR}")
endif()
