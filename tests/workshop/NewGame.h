#pragma once

#include "game/state/GameState.h"

// A player's state at the start of a room, as the game sets it up, with the second selling
// spot already bought unless a test says otherwise (room 0 keeps extra orders back until then).
game::GameState NewGame(int room = 0);
