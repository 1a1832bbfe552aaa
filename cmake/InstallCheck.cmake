# Installs the build into a scratch root (DESTDIR, prefix /usr, as the Debian package lays it
# out) and runs the installed program headless from another folder, with neither SOLEMILL_ROOT
# nor the source tree to fall back on: it must print what the program in the build tree prints.
# With its share/solemill taken away it must say it cannot find the game.
#   -DBUILD=build -DPROGRAM=build/app/solemill -DWORK=scratch
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
set(ENV{DESTDIR} "${WORK}/root")
unset(ENV{SOLEMILL_ROOT})
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()
unset(ENV{DESTDIR})

set(usr "${WORK}/root/usr")
foreach(part bin/solemill share/solemill/content/scenes.json share/solemill/assets/sounds/click.wav
             share/applications/solemill.desktop share/icons/hicolor/scalable/apps/solemill.svg)
  if(NOT EXISTS "${usr}/${part}")
    message(FATAL_ERROR "not installed: /usr/${part}")
  endif()
endforeach()
file(GLOB_RECURSE tools RELATIVE "${usr}" "${usr}/*.py")
if(tools)
  message(FATAL_ERROR "generators installed with the game: ${tools}")
endif()

# The line starts and a shoe sells.
file(WRITE "${WORK}/elsewhere/short.script"
     "get **/Room0 active\nwait 3\nget **/loader active\nwait 9\nstate cash\nget HUD/cash text\n")
set(options --headless --echo --seed 1 --clock 2026-12-22T10:00:00 --utc-offset +00:00
            --script short.script)
function(play program data output status)
  execute_process(COMMAND "${program}" ${options} --data-dir "${WORK}/${data}"
                  WORKING_DIRECTORY "${WORK}/elsewhere"
                  OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code
                  TIMEOUT 120)
  set(${output} "${printed}${errors}" PARENT_SCOPE)
  set(${status} "${code}" PARENT_SCOPE)
endfunction()

play("${PROGRAM}" built-data expected expected_code)
play("${usr}/bin/solemill" installed-data actual code)
if(NOT code EQUAL 0 OR NOT actual STREQUAL expected)
  message(FATAL_ERROR "the installed program exited with ${code} and printed:\n${actual}"
                      "the built one exited with ${expected_code} and printed:\n${expected}")
endif()
if(NOT actual MATCHES "get \\*\\*/loader active: false\nstate cash: [1-9]")
  message(FATAL_ERROR "the installed program did not start the line and sell:\n${actual}")
endif()

file(RENAME "${usr}/share/solemill" "${usr}/share/solemill-away")
play("${usr}/bin/solemill" away-data actual code)
if(NOT code EQUAL 1 OR NOT actual MATCHES "^error: cannot find the game's content")
  message(FATAL_ERROR "without share/solemill the installed program exited with ${code}:\n"
                      "${actual}")
endif()
