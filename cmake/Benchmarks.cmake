# Google Benchmark programs: one per file under bench/.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB MARROWSTONE_BENCH_SOURCES CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp")
  foreach(src ${MARROWSTONE_BENCH_SOURCES})
    get_filename_component(name "${src}" NAME_WE)
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE marrowstone_harness benchmark::benchmark benchmark::benchmark_main)
    target_include_directories(bench_${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/tests")
    marrowstone_warnings(bench_${name})
  endforeach()
endif()
