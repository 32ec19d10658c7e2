# The libraries the game links: SDL2 (window, input, audio), Lua 5.1 (GUI
# scripts), libpng and libjpeg (pictures), FreeType (fonts), libvorbisfile
# (sounds).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(LUA51 REQUIRED lua5.1)
pkg_check_modules(VORBISFILE REQUIRED vorbisfile)
pkg_check_modules(FREETYPE REQUIRED freetype2)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

# Debian's shared libraries by default, as a packaged game links them: a
# security update of any of them reaches the installed game. A build of
# one's own may take Lua and the picture, font and sound libraries from
# their archives instead (the Debian -dev packages ship them; FreeType's
# then needs libbrotli-dev), and the C++ runtime too (see CMakeLists.txt).
option(MARROWSTONE_STATIC_LIBS
  "Link Lua, the Vorbis libraries, FreeType, libpng, libjpeg, zlib and the C++ runtime statically" OFF)

if(MARROWSTONE_STATIC_LIBS)
  set(MARROWSTONE_OWN_LIBS lua5.1 vorbisfile vorbis ogg freetype brotlidec brotlicommon png16 jpeg z)
else()
  set(MARROWSTONE_OWN_LIBS lua5.1 vorbisfile vorbis ogg freetype png16 jpeg z)
endif()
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
