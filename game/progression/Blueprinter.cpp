/*
 * Maps a room id to its tier offset; ids from 4 up share 19.
 */
#include "game/progression/Blueprinter.h"

namespace game {

int Blueprinter::AddExtraVisualTier(int roomId) {
  if (roomId <= 0) return 0;
  if (roomId == 1) return 6;
  if (roomId == 2) return 10;
  if (roomId == 3) return 15;
  return 19;
}

}  // namespace game
