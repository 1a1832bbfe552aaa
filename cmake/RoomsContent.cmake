# The content and art of a factory built from another file of rows: the repository's content/
# and assets/ copied under OUT, then every generator run over them with those rows, so the
# generated files (the rooms' views, backgrounds, doors, shelves and icons) are the rows' own.
#   cmake -DSOURCE=repo -DROWS=rooms.json -DOUT=dir -DPYTHON=python3 -P cmake/RoomsContent.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(COPY "${SOURCE}/content" "${SOURCE}/assets" DESTINATION "${OUT}")
execute_process(
  COMMAND "${PYTHON}" -B "${SOURCE}/tools/generated.py" --out-root "${OUT}" --rooms "${ROWS}"
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the generators failed on ${ROWS}")
endif()
