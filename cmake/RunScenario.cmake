# Runs one driver script headless and compares what it prints with the expected lines.
#   -DPROGRAM=solemill -DSCRIPT=x.script -DEXPECTED=x.out -DFPS=60 -DWORK=dir [-DRUNS=2]
#   [-DPLAIN=ON] [-DOPTIONS=--root;DIR]
# The first line of a script may give the options it runs with: "#! --seed 1 --clock ...".
# The run echoes each command before its answer ("state cash: 51"); it must exit with 1 when
# an error line is expected ("tap **/x: error: ...") and with 0 otherwise. With RUNS=2 the
# script runs twice on one data directory and both runs must print the same.
# scripts/scenarios shows and rewrites the expected lines. With PLAIN=ON the script runs
# without --echo and each line must be the answer of the expected line, without its label.
# OPTIONS are more options of the program, given before the script's own.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" first LIMIT_COUNT 1)
set(args "")
if(first MATCHES "^#!(.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
file(READ "${EXPECTED}" expected)
set(code_expected 0)
if(expected MATCHES "(^|\n)([^\n]*: )?error: ")
  set(code_expected 1)
endif()
if(NOT RUNS)
  set(RUNS 1)
endif()
set(echo --echo)
if(PLAIN)
  set(echo "")
endif()

# Whether `line` is `labelled` without its label: "state cash: 51" -> "51", "sounds:" -> "".
function(check_answer labelled line number)
  string(LENGTH "${labelled}" whole)
  string(LENGTH "${line}" length)
  math(EXPR start "${whole} - ${length} - 2")
  if(start GREATER 0)
    string(SUBSTRING "${labelled}" ${start} -1 tail)
    if(tail STREQUAL ": ${line}")
      return()
    endif()
  endif()
  if(line STREQUAL "" AND labelled MATCHES ":$")
    return()
  endif()
  message(FATAL_ERROR "line ${number} without --echo is \"${line}\", "
                      "not the answer of \"${labelled}\"")
endfunction()

# Compares the lines of a run without --echo with the labelled lines expected.
function(check_plain expected actual)
  set(number 0)
  while(NOT expected STREQUAL "" OR NOT actual STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${expected}" "\n" e)
    string(FIND "${actual}" "\n" a)
    if(e LESS 0 OR a LESS 0)
      message(FATAL_ERROR "line ${number}: the run without --echo printed another count of lines")
    endif()
    string(SUBSTRING "${expected}" 0 ${e} labelled)
    string(SUBSTRING "${actual}" 0 ${a} line)
    check_answer("${labelled}" "${line}" ${number})
    math(EXPR e "${e} + 1")
    math(EXPR a "${a} + 1")
    string(SUBSTRING "${expected}" ${e} -1 expected)
    string(SUBSTRING "${actual}" ${a} -1 actual)
  endwhile()
endfunction()

foreach(run RANGE 1 ${RUNS})
  execute_process(
    COMMAND "${PROGRAM}" --headless ${echo} --data-dir "${WORK}/data" --fps ${FPS} ${OPTIONS}
            ${args}
            --script "${SCRIPT}"
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE code
    TIMEOUT 600)
  file(WRITE "${WORK}/actual-${run}.out" "${actual}")
  if(PLAIN)
    check_plain("${expected}" "${actual}")
  elseif(NOT actual STREQUAL expected)
    execute_process(COMMAND diff -u "${EXPECTED}" "${WORK}/actual-${run}.out"
                    OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "run ${run} at ${FPS} fps printed other lines:\n${difference}${errors}")
  endif()
  if(NOT code EQUAL code_expected)
    message(FATAL_ERROR "run ${run} exited with ${code}, expected ${code_expected}\n${errors}")
  endif()
endforeach()
