# The libraries the game links: SDL2 (window, input, audio), Lua 5.1 (GUI
# scripts), libpng and libjpeg (pictures), FreeType (fonts), libvorbisfile
# (sounds).
find_package(PkgConfig REQUIRED)
# SDL2 as scripts/build-sdl.sh builds it, where it has finished: static,
# its X11 and sound back-ends opened only when used. Otherwise the system's.
set(MARROWSTONE_SDL_PREFIX "${CMAKE_CURRENT_SOURCE_DIR}/.deps/sdl2" CACHE PATH
  "Where scripts/build-sdl.sh put SDL2")
if(EXISTS "${MARROWSTONE_SDL_PREFIX}/.built")
  set(ENV{PKG_CONFIG_PATH} "${MARROWSTONE_SDL_PREFIX}/lib/pkgconfig:$ENV{PKG_CONFIG_PATH}")
  message(STATUS "SDL2 from ${MARROWSTONE_SDL_PREFIX}")
endif()
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(LUA51 REQUIRED lua5.1)
pkg_check_modules(VORBISFILE REQUIRED vorbisfile)
pkg_check_modules(FREETYPE REQUIRED freetype2)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

option(MARROWSTONE_STATIC_LIBS
  "Link Lua, the Vorbis libraries, FreeType, libpng, libjpeg and zlib from their archives where installed" ON)

# Every shared library is a file the dynamic loader opens, maps and
# relocates before main runs, a few dozen pages touched for the first time
# apiece: with SDL's, 62 libraries took a quarter of the time to the first
# picture. Lua and the picture, font and sound libraries are ours alone and
# come from their archives (the Debian -dev packages ship them), in the
# order they need each other. Debian's SDL archive would still need all
# forty of the libraries its shared build loads; the one that
# scripts/build-sdl.sh builds opens its back-ends itself, when used.
set(MARROWSTONE_OWN_LIBS lua5.1 vorbisfile vorbis ogg freetype brotlidec brotlicommon png16 jpeg z)
set(MARROWSTONE_OWN_LINK "")
foreach(name IN LISTS MARROWSTONE_OWN_LIBS)
  if(MARROWSTONE_STATIC_LIBS)
    find_library(MARROWSTONE_LIB_${name} NAMES lib${name}.a ${name})
  else()
    find_library(MARROWSTONE_LIB_${name} NAMES ${name})
  endif()
  if(NOT MARROWSTONE_LIB_${name})
    message(FATAL_ERROR "library ${name} not found (see scripts/install-deps.sh)")
  endif()
  list(APPEND MARROWSTONE_OWN_LINK "${MARROWSTONE_LIB_${name}}")
endforeach()

add_library(marrowstone_deps INTERFACE)
target_include_directories(marrowstone_deps INTERFACE
  ${LUA51_INCLUDE_DIRS} ${VORBISFILE_INCLUDE_DIRS} ${FREETYPE_INCLUDE_DIRS}
  ${PNG_INCLUDE_DIRS} ${JPEG_INCLUDE_DIRS} ${ZLIB_INCLUDE_DIRS})
target_link_libraries(marrowstone_deps INTERFACE
  PkgConfig::SDL2 ${MARROWSTONE_OWN_LINK} m ${CMAKE_DL_LIBS} Threads::Threads)

# Xlib, where SDL draws through X11: only to ask whether a window manager
# runs (see SdlWindowGraphics.cpp); SDL itself already loads the library.
pkg_check_modules(X11 IMPORTED_TARGET x11)
if(X11_FOUND)
  target_link_libraries(marrowstone_deps INTERFACE PkgConfig::X11)
  target_compile_definitions(marrowstone_deps INTERFACE MARROWSTONE_HAS_X11)
endif()
