#include "game/rules/progression/DoorTrack.h"

#include <iterator>

#include "game/rules/balance/StatManager.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

// By room: the steps of its door, so that in a busy player's last wait for it, with nothing
// left to buy and the cash growing at an even pace, a step comes every few minutes. That wait
// saves only the last part of the price, at a room's own income: the counts are set from the
// pacing player's walls (room 5's wait is the longest against its door's price). A room the
// rows add past these has twentieths.
constexpr int kSteps[] = {10, 40, 12, 25, 15, 150, 25};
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
