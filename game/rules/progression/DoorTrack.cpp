#include "game/rules/progression/DoorTrack.h"

#include <iterator>

#include "game/rules/balance/StatManager.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

// By room: the steps of its door. A busy player's last wait for each door, with nothing left to
// buy, is about 15 minutes in rooms 0, 2 and 4, 40 to 70 in rooms 6, 1 and 3, and near 4 hours
// in room 5: tenths where that is short, twentieths and thirtieths where it is long, a step
// always a few minutes of that wait apart. A room the rows add past these has twentieths.
constexpr int kSteps[] = {10, 20, 10, 20, 10, 30, 10};
constexpr int kStepsOfAnotherRoom = 20;

constexpr bool StepsKept() {
  for (int steps : kSteps) {
    if (steps < 1 || steps > Limits::doorSteps) return false;
  }
  return kStepsOfAnotherRoom <= Limits::doorSteps;
}

static_assert(StepsKept(), "a room's steps are more than none and fit the saved step");

}  // namespace

int DoorTrack::Count(int room) {
  if (room < 0 || room >= Limits::rooms - 1) return 0;
  if (room >= static_cast<int>(std::size(kSteps))) return kStepsOfAnotherRoom;
  return kSteps[room];
}

float DoorTrack::Price(int room, int step) {
  const double price = StatManager::RoomDoorCost(room, 0);
  return static_cast<float>(price * step / Count(room));
}

}  // namespace game
