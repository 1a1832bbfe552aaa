# The rooms are the rows of game/rules/balance/rooms.json (cmake/RoomRows.cmake): the configuration
# checks them and writes the room count for the save file's limits and the rows for the balance
# rules into the build tree, each beside the include root of the library that reads it. A
# change of the rows configures the build again.
include(${PROJECT_SOURCE_DIR}/cmake/RoomRows.cmake)

set(SOLEMILL_ROOM_ROWS ${PROJECT_SOURCE_DIR}/game/rules/balance/rooms.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOLEMILL_ROOM_ROWS})
solemill_room_rows(${SOLEMILL_ROOM_ROWS} ${PROJECT_BINARY_DIR}/room-rows)
target_include_directories(savefile PUBLIC ${PROJECT_BINARY_DIR}/room-rows/savefile)

# A factory of nine rooms, for the tests only: the rows above with tests/rooms/ninth-room.json's
# row after them. The save file's format, the game and the driver are compiled again with its
# headers (the engine is the same); the generators make its content and art from its rows, and
# a script plays through room 7's door into the ninth room. Nothing of it is built by default or
# installed: the test builds it (rooms9.build) before it plays (rooms9.ninth_door).
if(NOT SOLEMILL_TESTS OR EMSCRIPTEN)
  return()
endif()
set(rooms9 ${PROJECT_BINARY_DIR}/rooms9)
set(ninth_row ${PROJECT_SOURCE_DIR}/tests/rooms/ninth-room.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ninth_row})
file(READ ${SOLEMILL_ROOM_ROWS} rows_json)
file(READ ${ninth_row} ninth_json)
string(JSON ninth GET "${ninth_json}" row)
string(JSON shipped LENGTH "${rows_json}" rooms)
string(JSON rows_json SET "${rows_json}" rooms ${shipped} "${ninth}")
set(rooms9_rows ${rooms9}/rooms.json)
file(MAKE_DIRECTORY ${rooms9})
file(CONFIGURE OUTPUT ${rooms9_rows} CONTENT "${rows_json}\n")
solemill_room_rows(${rooms9_rows} ${rooms9}/room-rows)

get_target_property(savefile_sources savefile SOURCES)
add_library(savefile_rooms9 STATIC EXCLUDE_FROM_ALL ${savefile_sources})
target_include_directories(savefile_rooms9 PUBLIC ${rooms9}/room-rows/savefile
                                                  ${PROJECT_BINARY_DIR}/include-roots/savefile)
solemill_game(_rooms9 savefile_rooms9 ${rooms9}/room-rows/game EXCLUDE_FROM_ALL)
get_target_property(app_sources solemill_app SOURCES)
add_library(solemill_app_rooms9 STATIC EXCLUDE_FROM_ALL ${app_sources})
target_link_libraries(solemill_app_rooms9 PUBLIC game_rooms9 engine_backends)
target_include_directories(solemill_app_rooms9 PUBLIC ${PROJECT_SOURCE_DIR})
# Run where the build puts it, it finds the nine rooms' content that rooms9.content makes.
target_compile_definitions(solemill_app_rooms9 PRIVATE SOLEMILL_SOURCE_DIR="${rooms9}/root"
                           SOLEMILL_PROGRAM_DIR="$<TARGET_FILE_DIR:solemill_rooms9>")
add_executable(solemill_rooms9 EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(solemill_rooms9 PRIVATE solemill_app_rooms9)
set_target_properties(solemill_rooms9 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${rooms9})

add_test(NAME rooms9.build
         COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target solemill_rooms9)
set_tests_properties(rooms9.build PROPERTIES FIXTURES_SETUP rooms9_program)
find_program(SOLEMILL_PYTHON3 python3)
if(SOLEMILL_PYTHON3)
  add_test(NAME rooms9.content
           COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DROWS=${rooms9_rows}
                   -DOUT=${rooms9}/root -DPYTHON=${SOLEMILL_PYTHON3}
                   -P ${PROJECT_SOURCE_DIR}/cmake/RoomsContent.cmake)
  set_tests_properties(rooms9.content PROPERTIES FIXTURES_SETUP rooms9_content)
  add_test(NAME rooms9.ninth_door
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${rooms9}/solemill_rooms9
                   -DSCRIPT=${PROJECT_SOURCE_DIR}/tests/rooms/ninth_door.script
                   -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/rooms/ninth_door.out -DFPS=60
                   -DWORK=${rooms9}/ninth_door "-DOPTIONS=--root;${rooms9}/root"
                   -P ${PROJECT_SOURCE_DIR}/cmake/RunScenario.cmake)
  set_tests_properties(rooms9.ninth_door PROPERTIES
                       FIXTURES_REQUIRED "rooms9_program;rooms9_content")
else()
  add_test(NAME rooms9.ninth_door COMMAND ${CMAKE_COMMAND} -E echo "python3 not found: skipped")
  set_tests_properties(rooms9.ninth_door PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
endif()

# A ninth row that lacks what the game needs stops the build with a message naming the room and
# the table: the configuration checks the rows' fields and their fit to the room's tiers
# (`configure`), the compiler what the game's limits decide (`compile`).
#   rooms9_broken(NAME configure|compile REGEX REMOVE|SET MEMBER [VALUE]): the ninth row so changed
function(rooms9_broken name check regex change)
  string(JSON rows ${change} "${rows_json}" rooms ${shipped} ${ARGN})
  set(broken ${rooms9}/broken/${name})
  file(CONFIGURE OUTPUT ${broken}/rooms.json CONTENT "${rows}\n")
  if(check STREQUAL "configure")
    add_test(NAME rooms9.broken.${name}
             COMMAND ${CMAKE_COMMAND} -DROWS=${broken}/rooms.json -DOUT=${broken}/headers
                     -P ${PROJECT_SOURCE_DIR}/cmake/RoomRows.cmake)
  else()
    solemill_room_rows(${broken}/rooms.json ${broken}/headers)
    file(CONFIGURE OUTPUT ${broken}/rows.cpp CONTENT "#include \"game/rules/balance/RoomRowData.h\"\n")
    add_test(NAME rooms9.broken.${name}
             COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
                     -I${broken}/headers/game -I${broken}/headers/savefile
                     -I${PROJECT_BINARY_DIR}/include-roots/game_state
                     -I${PROJECT_BINARY_DIR}/include-roots/game_rules
                     -I${PROJECT_BINARY_DIR}/include-roots/savefile ${broken}/rows.cpp)
  endif()
  # CMake wraps its messages at spaces.
  string(REPLACE " " "[ \n]+" regex "${regex}")
  set_tests_properties(rooms9.broken.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${regex}")
endfunction()
rooms9_broken(no_spot_cost configure "room 8 has no \"spotCost\"" REMOVE spotCost)
rooms9_broken(make_times_short_of_tiers configure
              "\"robotMakeTimeEnd\" has 2 entries for the room's 5 tiers"
              SET robotMakeTimeEnd "[11.5, 16]")
rooms9_broken(robot_costs_short configure "\"robotCost\" prices 3 robots; its tiers hold 22"
              SET robotCost "[\"0/3\", \"0\", \"1\"]")
rooms9_broken(prices_short_of_shoes compile "room 8: shoeSell must fill every slot of the table"
              SET shoeSell "[1e17, 2e17]")
