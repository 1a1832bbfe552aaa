# The whole tree stays clang-formatted: a ctest that fails on any C++ file that clang-format
# would change, naming it. Without clang-format-14 (Debian: clang-format-14) the test is left out.
find_program(SOLEMILL_CLANG_FORMAT NAMES clang-format-14)
if(SOLEMILL_CLANG_FORMAT AND SOLEMILL_TESTS)
  add_test(NAME format.clang
           COMMAND sh -c "find engine game app tests bench fuzz -name '*.cpp' -o -name '*.h' | sort | xargs '${SOLEMILL_CLANG_FORMAT}' --dry-run --Werror"
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
