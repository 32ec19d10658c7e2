# The project version as a header every target of the game can include:
# #include "core/Version.h" gives MARROWSTONE_VERSION.
configure_file("${CMAKE_CURRENT_LIST_DIR}/templates/Version.h.in"
               "${CMAKE_BINARY_DIR}/generated/core/Version.h" @ONLY)
target_include_directories(marrowstone_core PUBLIC "${CMAKE_BINARY_DIR}/generated")
