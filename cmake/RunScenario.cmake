# Runs one driver script headless and compares what it prints with the expected lines.
#   -DPROGRAM=solemill -DSCRIPT=x.script -DEXPECTED=x.out -DFPS=60 -DWORK=dir [-DRUNS=2]
# The first line of a script may give the options it runs with: "#! --seed 1 --clock ...".
# The run must exit with 1 when an error line is expected and with 0 otherwise. With RUNS=2
# the script runs twice on one data directory and both runs must print the same.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" first LIMIT_COUNT 1)
set(args "")
if(first MATCHES "^#!(.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
file(READ "${EXPECTED}" expected)
set(code_expected 0)
if(expected MATCHES "(^|\n)error: ")
  set(code_expected 1)
endif()
if(NOT RUNS)
  set(RUNS 1)
endif()
foreach(run RANGE 1 ${RUNS})
  execute_process(
    COMMAND "${PROGRAM}" --headless --data-dir "${WORK}/data" --fps ${FPS} ${args}
            --script "${SCRIPT}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE code
    TIMEOUT 600)
  file(WRITE "${WORK}/actual-${run}.out" "${actual}")
  if(NOT actual STREQUAL expected)
    execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual-${run}.out"
                    OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "run ${run} at ${FPS} fps printed other lines:\n${difference}${errors}")
  endif()
  if(NOT code EQUAL code_expected)
    message(FATAL_ERROR "run ${run} exited with ${code}, expected ${code_expected}\n${errors}")
  endif()
endforeach()
