# The generated content is checked: the generators under tools/ write the sprites, the parts,
# the clips and content/main.json again into a scratch folder, and the committed files must be
# the same (content.generated); the production line's parts and sprites must keep the rules the
# game binds by (content.art_rules). Both need Python 3; without it they report themselves
# skipped.
if(SOLEMILL_TESTS)
  find_program(SOLEMILL_PYTHON3 python3)
  if(SOLEMILL_PYTHON3)
    add_test(NAME content.generated
             COMMAND ${SOLEMILL_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tools/check_generated.py)
    add_test(NAME content.art_rules
             COMMAND ${SOLEMILL_PYTHON3} -B ${PROJECT_SOURCE_DIR}/tools/art/check.py)
  else()
    message(STATUS "python3 not found: the generated-content checks will be skipped")
    foreach(check content.generated content.art_rules)
      add_test(NAME ${check} COMMAND ${CMAKE_COMMAND} -E echo "python3 not found: skipped")
      set_tests_properties(${check} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
    endforeach()
  endif()
endif()
