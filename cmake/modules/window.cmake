# The game in a window: the SDL2 backend of the engine (the only code that includes SDL), the
# window and offscreen hosts of solemill, their tests and their frame benchmark.
if(NOT SOLEMILL_WINDOW)
  # Without SDL the window's tests and benchmark have nothing to run against.
  file(GLOB window_only_sources ${PROJECT_SOURCE_DIR}/tests/window/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/labels/*.cpp)
  if(TARGET window_tests)
    set_source_files_properties(${window_only_sources} DIRECTORY ${PROJECT_SOURCE_DIR}/tests
      PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  if(TARGET solemill_bench)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/bench/WindowFrameBench.cpp
      ${PROJECT_SOURCE_DIR}/bench/PlayThroughBench.cpp ${PROJECT_SOURCE_DIR}/bench/SdlCallCounts.cpp
      DIRECTORY ${PROJECT_SOURCE_DIR}/bench PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  return()
endif()

add_subdirectory(${PROJECT_SOURCE_DIR}/engine/backends/sdl ${PROJECT_BINARY_DIR}/engine_sdl)
add_subdirectory(${PROJECT_SOURCE_DIR}/app/window ${PROJECT_BINARY_DIR}/app_window)

target_link_libraries(solemill PRIVATE solemill_window)
target_compile_definitions(solemill PRIVATE SOLEMILL_WINDOW_HOST=1)

# The labels' places are read from pictures the window host draws.
if(TARGET labels_tests)
  target_link_libraries(labels_tests PRIVATE solemill_window)
endif()
if(TARGET window_tests)
  target_link_libraries(window_tests PRIVATE solemill_window)
  target_compile_definitions(window_tests PRIVATE SOLEMILL_BINARY="$<TARGET_FILE:solemill>")
  add_dependencies(window_tests solemill)
endif()
if(TARGET solemill_bench)
  target_link_libraries(solemill_bench PRIVATE solemill_window)
endif()
