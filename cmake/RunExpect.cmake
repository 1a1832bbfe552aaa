# Runs a program and checks its exit status and what it prints, exactly: a crash or another
# status fails, and so does any other output.
#   -DPROGRAM=solemill "-DARGS=--headless;--script;x" -DSTATUS=1 "-DOUTPUT=error: ..."
# OUTPUT is the one line expected on stdout; stderr must stay empty.
execute_process(
  COMMAND "${PROGRAM}" ${ARGS}
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 60)
set(failures "")
if(NOT "${code}" STREQUAL "${STATUS}")
  string(APPEND failures "exit status ${code}, expected ${STATUS}\n")
endif()
if(NOT "${actual}" STREQUAL "${OUTPUT}\n")
  string(APPEND failures "printed:\n${actual}expected:\n${OUTPUT}\n")
endif()
if(NOT "${errors}" STREQUAL "")
  string(APPEND failures "stderr:\n${errors}")
endif()
if(failures)
  message(FATAL_ERROR "${PROGRAM} ${ARGS}\n${failures}")
endif()
