#include "game/rules/state/ClockGuard.h"

#include <algorithm>

#include "game/state/savefile/LastDate.h"

namespace game {

int64_t ClockGuard::Held(int64_t ticks) {
  return std::clamp<int64_t>(ticks, 0, LastDate::kMaxTicks);
}

bool ClockGuard::WentBack(int64_t highestDateLocal, int64_t nowUtc) {
  if (highestDateLocal == 0) return false;
  // The zone of the latest start is not recorded: only a clock earlier than any zone could have
  // read that start counts. The sum is of a held reading and a few hours, so it cannot overflow
  // whatever the saved date holds.
  return Held(nowUtc) + kWidestZoneOffsetTicks < highestDateLocal;
}

int64_t ClockGuard::NextHighestDate(int64_t highestDateLocal, int64_t nowLocal) {
  return Held(std::max(highestDateLocal, nowLocal));
}

}  // namespace game
