# The libraries the game links: SDL2 (window, input, audio), Lua 5.1 (GUI
# scripts), libpng and libjpeg (pictures), FreeType (fonts), libvorbisfile
# (sounds).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

add_library(marrowstone_deps INTERFACE)
target_link_libraries(marrowstone_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::LUA51 PkgConfig::VORBISFILE PkgConfig::FREETYPE
  PNG::PNG JPEG::JPEG ZLIB::ZLIB Threads::Threads)

# Xlib, where SDL draws through X11: only to ask whether a window manager
# runs (see SdlWindowGraphics.cpp); SDL itself already loads the library.
pkg_check_modules(X11 IMPORTED_TARGET x11)
if(X11_FOUND)
  target_link_libraries(marrowstone_deps INTERFACE PkgConfig::X11)
  target_compile_definitions(marrowstone_deps INTERFACE MARROWSTONE_HAS_X11)
endif()
