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
