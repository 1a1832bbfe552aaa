# libFuzzer target for the save-file reader, built with Debian's clang-14 (packages clang-14 and
# libclang-rt-14-dev) beside the normal build, which may use any compiler. Without that clang the
# fuzzer is left out; the corpus and crasher replay still runs in state_tests.
find_program(SOLEMILL_FUZZ_CXX clang++-14)
if(SOLEMILL_FUZZ_CXX AND NOT DEFINED SOLEMILL_FUZZ_WORKS)
  set(probe ${CMAKE_BINARY_DIR}/fuzz-probe.cpp)
  file(WRITE ${probe}
    "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n")
  execute_process(
    COMMAND ${SOLEMILL_FUZZ_CXX} -fsanitize=fuzzer,address,undefined ${probe}
            -o ${CMAKE_BINARY_DIR}/fuzz-probe
    RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(SOLEMILL_FUZZ_WORKS ON CACHE BOOL "clang-14 can build libFuzzer targets")
  else()
    set(SOLEMILL_FUZZ_WORKS OFF CACHE BOOL "clang-14 can build libFuzzer targets")
  endif()
endif()

if(SOLEMILL_FUZZ_WORKS AND SOLEMILL_TESTS)
  # The reader and what it needs, nothing of the engine: the sources and include root of the
  # savefile library, compiled again with clang's sanitizers.
  set(fuzz_main ${PROJECT_SOURCE_DIR}/fuzz/SaveFileFuzzer.cpp)
  set(savefile_sources $<TARGET_PROPERTY:savefile,SOURCES>)
  set(savefile_roots $<TARGET_PROPERTY:savefile,INTERFACE_INCLUDE_DIRECTORIES>)
  set(save_fuzzer ${CMAKE_BINARY_DIR}/fuzz/save_fuzzer)
  add_custom_command(
    OUTPUT ${save_fuzzer}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz/found
    COMMAND ${SOLEMILL_FUZZ_CXX} -std=c++20 -g -O1 -ffp-contract=off
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            "-I$<JOIN:${savefile_roots},;-I>" ${fuzz_main}
            "$<FILTER:${savefile_sources},INCLUDE,\\.cpp$>" -o ${save_fuzzer}
    DEPENDS ${fuzz_main} ${savefile_sources}
    COMMAND_EXPAND_LISTS
    COMMENT "Building the save-file fuzzer with clang-14")
  add_custom_target(save_fuzzer ALL DEPENDS ${save_fuzzer})

  set(corpus ${PROJECT_SOURCE_DIR}/tests/state/corpus)
  set(crashers ${PROJECT_SOURCE_DIR}/tests/state/crashers)
  # Every seed and every input that ever crashed the reader, once each, under the sanitizers.
  add_test(NAME save_fuzzer_replay
    COMMAND ${save_fuzzer} -runs=0 ${corpus} ${crashers})
  # A short fuzzing run with a fixed seed; new inputs go to the build tree, never the sources.
  add_test(NAME save_fuzzer_short
    COMMAND ${save_fuzzer} -seed=1 -runs=200000 -max_len=4096
            -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz/
            ${CMAKE_BINARY_DIR}/fuzz/found ${corpus} ${crashers})
endif()

# libFuzzer target for the whole game: a save decoded, put right, loaded into a headless game
# and played a few steps drawn from the input, the promises checked all the way. It links the
# game itself, so it is built only where the build's own compiler is clang (the sanitizer build,
# docs/building.md); for a fuzzing run the libraries want the fuzzer's coverage too
# (-fsanitize=fuzzer-no-link in CMAKE_CXX_FLAGS).
if(SOLEMILL_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT EMSCRIPTEN)
  add_executable(game_fuzzer ${PROJECT_SOURCE_DIR}/fuzz/GameFuzzer.cpp
                             ${PROJECT_SOURCE_DIR}/tests/promises/RandomPlay.cpp)
  target_link_libraries(game_fuzzer PRIVATE solemill_app)
  target_compile_definitions(game_fuzzer PRIVATE SOLEMILL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_compile_options(game_fuzzer PRIVATE -fsanitize=fuzzer)
  target_link_options(game_fuzzer PRIVATE -fsanitize=fuzzer)
  # Every seed once: each a save of the corpus with a few steps after it.
  add_test(NAME game_fuzzer_replay
           COMMAND game_fuzzer -runs=0 ${PROJECT_SOURCE_DIR}/fuzz/game-corpus)
endif()
