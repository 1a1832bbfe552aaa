# The rooms are the rows of game/balance/rooms.json (cmake/RoomRows.cmake): the configuration
# checks them and writes the room count for the save file's limits and the rows for the balance
# rules into the build tree, each beside the include root of the library that reads it. A
# change of the rows configures the build again.
include(${PROJECT_SOURCE_DIR}/cmake/RoomRows.cmake)

set(SOLEMILL_ROOM_ROWS ${PROJECT_SOURCE_DIR}/game/balance/rooms.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOLEMILL_ROOM_ROWS})
solemill_room_rows(${SOLEMILL_ROOM_ROWS} ${PROJECT_BINARY_DIR}/room-rows)
target_include_directories(savefile PUBLIC ${PROJECT_BINARY_DIR}/room-rows/savefile)
target_include_directories(game PUBLIC ${PROJECT_BINARY_DIR}/room-rows/game)
