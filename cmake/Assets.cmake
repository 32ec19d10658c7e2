# Builds the resource folder bin/game/ from the editable sources in assets/.
# Every file cmake/assets/*.cmake adds its own build rules (with
# add_custom_command) and registers what it produces with
# marrowstone_asset_outputs(); the target game_assets builds them all,
# incrementally.
set(GAME_DIR "${MARROWSTONE_OUTPUT_DIR}/game")
set(ASSETS_DIR "${CMAKE_CURRENT_SOURCE_DIR}/assets")
set(PYTHON_FOR_ASSETS /usr/bin/python3)

set_property(GLOBAL PROPERTY MARROWSTONE_ASSET_OUTPUTS "")
function(marrowstone_asset_outputs)
  set_property(GLOBAL APPEND PROPERTY MARROWSTONE_ASSET_OUTPUTS ${ARGN})
endfunction()

file(GLOB MARROWSTONE_ASSET_PARTS CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/cmake/assets/*.cmake")
list(SORT MARROWSTONE_ASSET_PARTS)
foreach(part ${MARROWSTONE_ASSET_PARTS})
  include("${part}")
endforeach()

get_property(MARROWSTONE_ALL_ASSETS GLOBAL PROPERTY MARROWSTONE_ASSET_OUTPUTS)
add_custom_target(game_assets ALL DEPENDS ${MARROWSTONE_ALL_ASSETS})
