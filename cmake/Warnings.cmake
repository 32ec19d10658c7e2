# The warning set every target of ours is compiled with (never third-party
# code: GoogleTest, Google Benchmark and the system libraries come in as
# system headers and are not compiled here).
#
# On:  -Wall -Wextra -Wshadow (-Wno-unused-parameter: overrides and
#      callbacks often ignore some of theirs).
# Tried and left off (g++ 12, the whole tree with tests, tool, benchmarks
# and fuzz replays):
#   -Wconversion       96 findings, every one an int (or a 64-bit sample
#                      count) turned into a float or double: pixel
#                      positions, colours, volumes and frame counts far
#                      below 2^24, where no value changes. No fault among
#                      them; silencing them would take a cast at each.
#   -Wsign-conversion  215 findings, nearly all an int index or count
#                      handed to a std::vector, std::array or std::string
#                      (board cells, power-up slots, key and button
#                      tables, picture slots). Each index was looked at:
#                      every one is checked against the size first or
#                      comes from a loop over it. No fault among them;
#                      silencing them would take a cast at each.
#
# MARROWSTONE_WERROR turns every warning into an error (scripts/test.sh
# builds with it, the normal and the sanitizer build alike).
option(MARROWSTONE_WERROR "Treat compiler warnings as errors" OFF)

set(MARROWSTONE_WARNING_FLAGS -Wall -Wextra -Wshadow -Wno-unused-parameter)

function(marrowstone_warnings target)
  target_compile_options(${target} PRIVATE ${MARROWSTONE_WARNING_FLAGS})
  if(MARROWSTONE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  set_property(TARGET ${target} PROPERTY MARROWSTONE_WARNINGS ON)
endfunction()

# Called once every target is declared: a program or library we compile
# without our warning set is a configuration error, so a new one cannot
# slip by.
function(marrowstone_check_warnings)
  get_property(targets DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
  set(missing "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(has_warnings ${target} MARROWSTONE_WARNINGS)
      if(NOT has_warnings)
        list(APPEND missing ${target})
      endif()
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "Targets compiled without marrowstone_warnings(): ${missing}")
  endif()
endfunction()
