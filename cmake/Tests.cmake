# One test program per subsystem folder under tests/, all linking the game
# library and the shared test support (headless platform fixtures).
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB MARROWSTONE_TEST_SUPPORT CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp")
add_library(marrowstone_test_support STATIC ${MARROWSTONE_TEST_SUPPORT})
target_include_directories(marrowstone_test_support PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/tests")
target_link_libraries(marrowstone_test_support PUBLIC marrowstone_harness GTest::gtest GTest::gmock)
target_compile_definitions(marrowstone_test_support PUBLIC
  MARROWSTONE_BIN_DIR="${MARROWSTONE_OUTPUT_DIR}"
  MARROWSTONE_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
marrowstone_warnings(marrowstone_test_support)

file(GLOB MARROWSTONE_TEST_DIRS LIST_DIRECTORIES true
  "${CMAKE_CURRENT_SOURCE_DIR}/tests/*")
foreach(dir ${MARROWSTONE_TEST_DIRS})
  get_filename_component(name "${dir}" NAME)
  if(IS_DIRECTORY "${dir}" AND NOT name STREQUAL "support")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*_test.cpp")
    if(sources)
      add_executable(tests_${name} ${sources})
      # main() comes from the support library (tests/support/TestMain.cpp).
      target_link_libraries(tests_${name} PRIVATE marrowstone_test_support)
      marrowstone_warnings(tests_${name})
      gtest_discover_tests(tests_${name}
        WORKING_DIRECTORY "${MARROWSTONE_OUTPUT_DIR}"
        DISCOVERY_TIMEOUT 60)
      if(TARGET game_assets)
        add_dependencies(tests_${name} game_assets)
      endif()
    endif()
  endif()
endforeach()

# The kill test saves and kills a child process hundreds of times and takes
# a quarter of a minute, so scripts/test.sh runs it once instead of every
# ctest run.
add_executable(save_kill_test "${CMAKE_CURRENT_SOURCE_DIR}/tests/kill/SaveKill.cpp")
target_link_libraries(save_kill_test PRIVATE marrowstone_test_support)
marrowstone_warnings(save_kill_test)
