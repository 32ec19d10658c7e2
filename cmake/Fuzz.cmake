# Fuzz targets for every reader of the game's files (fuzz/fuzz_*.cpp).
#
# With MARROWSTONE_FUZZ (clang only, a build folder of its own) each target
# becomes a libFuzzer program; scripts/fuzz.sh builds and runs them. In
# every build with tests, each target is also linked with a small driver
# that replays the files of fuzz/corpus/<target>/ (findings kept as
# regression cases) as a CTest test, in the normal and the sanitizer build.
file(GLOB MARROWSTONE_FUZZ_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_*.cpp")

add_library(marrowstone_fuzz_support STATIC "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzSupport.cpp")
target_include_directories(marrowstone_fuzz_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/fuzz")
target_link_libraries(marrowstone_fuzz_support PUBLIC marrowstone_harness)
marrowstone_warnings(marrowstone_fuzz_support)

foreach(source ${MARROWSTONE_FUZZ_SOURCES})
  get_filename_component(name "${source}" NAME_WE)
  if(MARROWSTONE_FUZZ)
    add_executable(${name} "${source}")
    target_link_libraries(${name} PRIVATE marrowstone_fuzz_support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    marrowstone_warnings(${name})
  endif()
  if(MARROWSTONE_TESTS AND NOT MARROWSTONE_FUZZ)
    string(REPLACE "fuzz_" "replay_" replay "${name}")
    add_executable(${replay} "${source}" "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/ReplayMain.cpp")
    target_link_libraries(${replay} PRIVATE marrowstone_fuzz_support)
    marrowstone_warnings(${replay})
    string(REPLACE "fuzz_" "" corpus "${name}")
    add_test(NAME ${replay} COMMAND ${replay} "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${corpus}")
  endif()
endforeach()
