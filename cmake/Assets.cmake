# Builds the resource folder bin/game/ from the editable sources in assets/.
# Every file cmake/assets/*.cmake adds its own build rules (with
# add_custom_command or the helpers below) and registers what it produces
# with marrowstone_asset_outputs(); the target game_assets builds them all,
# incrementally. assets/README.md describes the helpers for artists.
set(GAME_DIR "${MARROWSTONE_OUTPUT_DIR}/game")
set(ASSETS_DIR "${CMAKE_CURRENT_SOURCE_DIR}/assets")
set(PYTHON_FOR_ASSETS /usr/bin/python3)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: run scripts/install-deps.sh (package librsvg2-bin)")
endif()
execute_process(COMMAND ${PYTHON_FOR_ASSETS} -c "import PIL, numpy, fontTools"
                RESULT_VARIABLE _marrowstone_python_ok OUTPUT_QUIET ERROR_QUIET)
if(NOT _marrowstone_python_ok EQUAL 0)
  message(FATAL_ERROR "${PYTHON_FOR_ASSETS} lacks PIL, numpy or fontTools: run scripts/install-deps.sh "
                      "(packages python3-pil, python3-numpy, python3-fonttools)")
endif()

set_property(GLOBAL PROPERTY MARROWSTONE_ASSET_OUTPUTS "")
function(marrowstone_asset_outputs)
  set_property(GLOBAL APPEND PROPERTY MARROWSTONE_ASSET_OUTPUTS ${ARGN})
endfunction()

# Every picture script shares the style pieces and the driver, so a change
# to either redraws everything that uses them.
set(MARROWSTONE_PICTURE_DRIVER "${ASSETS_DIR}/tools/picture.py")
file(GLOB MARROWSTONE_STYLE_FILES CONFIGURE_DEPENDS "${ASSETS_DIR}/style/*.py" "${ASSETS_DIR}/style/*.svg")
# The cast's character sheets: a picture that shows a character lists
# DEPENDS ${MARROWSTONE_CAST_FILES}, so it is redrawn when the cast changes.
file(GLOB MARROWSTONE_CAST_FILES CONFIGURE_DEPENDS "${ASSETS_DIR}/cast/*.py")

# marrowstone_copy_assets(FROM <dir under assets/> TO <dir under game/> FILES a.txt b/c.txt ...)
# Copies plain data files unchanged, one rule per file.
function(marrowstone_copy_assets)
  cmake_parse_arguments(ARG "" "FROM;TO" "FILES" ${ARGN})
  set(outputs "")
  foreach(file ${ARG_FILES})
    set(src "${ASSETS_DIR}/${ARG_FROM}/${file}")
    set(dst "${GAME_DIR}/${ARG_TO}/${file}")
    add_custom_command(OUTPUT "${dst}"
      COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${dst}"
      DEPENDS "${src}"
      COMMENT "game/${ARG_TO}/${file}" VERBATIM)
    list(APPEND outputs "${dst}")
  endforeach()
  marrowstone_asset_outputs(${outputs})
endfunction()

# marrowstone_copy_asset_tree(FROM <dir under assets/> TO <dir under game/>)
# Copies every file below a source folder (new files are picked up when
# CMake re-runs, which the glob triggers by itself).
function(marrowstone_copy_asset_tree)
  cmake_parse_arguments(ARG "" "FROM;TO" "" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${ASSETS_DIR}/${ARG_FROM}" "${ASSETS_DIR}/${ARG_FROM}/*")
  marrowstone_copy_assets(FROM "${ARG_FROM}" TO "${ARG_TO}" FILES ${files})
endfunction()

# marrowstone_pictures(SCRIPT <script under assets/> [DEPENDS extra files]
#                      PICTURES <name> <path under game/> [<name> <path> ...])
# Draws each named picture of a picture script (see assets/tools/picture.py)
# into its own PNG, one rule per picture.
function(marrowstone_pictures)
  cmake_parse_arguments(ARG "" "SCRIPT" "DEPENDS;PICTURES" ${ARGN})
  set(script "${ASSETS_DIR}/${ARG_SCRIPT}")
  set(outputs "")
  set(pairs ${ARG_PICTURES})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} name)
    list(GET pairs ${j} path)
    set(dst "${GAME_DIR}/${path}")
    add_custom_command(OUTPUT "${dst}"
      COMMAND ${PYTHON_FOR_ASSETS} "${MARROWSTONE_PICTURE_DRIVER}" "${script}" "${name}" "${dst}" "${GAME_DIR}"
      DEPENDS "${script}" "${MARROWSTONE_PICTURE_DRIVER}" ${MARROWSTONE_STYLE_FILES} ${ARG_DEPENDS}
      COMMENT "game/${path}" VERBATIM)
    list(APPEND outputs "${dst}")
  endforeach()
  marrowstone_asset_outputs(${outputs})
endfunction()

file(GLOB MARROWSTONE_ASSET_PARTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/assets/*.cmake")
list(SORT MARROWSTONE_ASSET_PARTS)
foreach(part ${MARROWSTONE_ASSET_PARTS})
  include("${part}")
endforeach()

get_property(MARROWSTONE_ALL_ASSETS GLOBAL PROPERTY MARROWSTONE_ASSET_OUTPUTS)
add_custom_target(game_assets ALL DEPENDS ${MARROWSTONE_ALL_ASSETS})
