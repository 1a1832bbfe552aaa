# The tests of the program's own parts (tests/app: the command line) link the driver's library.
if(TARGET app_tests)
  target_link_libraries(app_tests PRIVATE solemill_app)
endif()
