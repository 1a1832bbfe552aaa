#include "game/state/ClockGuard.h"

#include <algorithm>

#include "game/state/savefile/LastDate.h"

namespace game {

int64_t ClockGuard::Held(int64_t ticks) {
  return std::clamp<int64_t>(ticks, 0, LastDate::kMaxTicks);
}

bool ClockGuard::WentBack(int64_t highestDateLocal, std::optional<int64_t> lastSavedUtc,
                          int64_t nowUtc) {
  if (lastSavedUtc && nowUtc < *lastSavedUtc) return true;
  // The zone of the latest start is not recorded: only a clock earlier than any zone could have
  // read that start counts.
  return highestDateLocal != 0 && nowUtc < highestDateLocal - kWidestZoneOffsetTicks;
}

int64_t ClockGuard::NextHighestDate(int64_t highestDateLocal, int64_t nowLocal) {
  return std::max(highestDateLocal, Held(nowLocal));
}

}  // namespace game
