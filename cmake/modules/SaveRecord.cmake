# The files written from the saved record's table (docs/save-file.md): the record GameData.h,
# its test build and the Mono peer's classes. `cmake --build build --target save_record_files`
# writes them into the source tree; the ctest savefile.generated fails when a committed one is
# not what the table writes. A build tool, for the machine that builds: not in the browser build.
if(NOT CMAKE_CROSSCOMPILING)
  add_executable(save_record_writer EXCLUDE_FROM_ALL
                 ${PROJECT_SOURCE_DIR}/tools/savefile/SaveRecordFiles.cpp)
  # The room count comes from the rooms' rows, counted by the build (cmake/modules/Rooms.cmake).
  target_include_directories(save_record_writer PRIVATE ${PROJECT_SOURCE_DIR}
                             ${PROJECT_BINARY_DIR}/room-rows/savefile)
  add_custom_target(save_record_files
    COMMAND save_record_writer --write ${PROJECT_SOURCE_DIR}
    COMMENT "Writing the files of the saved record's table")
  if(SOLEMILL_TESTS)
    set_target_properties(save_record_writer PROPERTIES EXCLUDE_FROM_ALL OFF)
    add_test(NAME savefile.generated
             COMMAND save_record_writer --check ${PROJECT_SOURCE_DIR})
  endif()
endif()
