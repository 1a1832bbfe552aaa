#pragma once

#include <cstdint>

namespace game {

// The clock rules of time away and of the cheater flag, on tick counts (100-nanosecond units
// since 00:00 on 1 January of year 1).
//
// Only a clock that really went back before the latest start marks a cheater: the guard compares
// moments, not local readings, so crossing the autumn daylight-saving change or flying west is
// not cheating, and neither is a clock set right a little behind the last save (a network time
// correction of a second or two before a start). `highestDate` keeps what it always held, the
// local reading of the latest start, so files written before read as before.
class ClockGuard {
 public:
  // The widest offset any time zone has from UTC (+14:00). A local reading stands for a moment
  // no earlier than itself minus this, whatever zone it was read in.
  static constexpr int64_t kWidestZoneOffsetTicks = int64_t{14} * 3600 * 10'000'000;

  // A clock reading held to what the save file can carry: from the first tick of year 1 to the
  // last of 31 December 9999. A device clock outside that range is read as its nearest end, so
  // the game never writes a date it would refuse when reading it back.
  static int64_t Held(int64_t ticks);

  // Whether the device's clock now (`nowUtc`, a true moment) stands surely before the latest
  // start (`highestDateLocal`, a local reading; 0 for none). Any saved value is safe here: no
  // arithmetic on it can overflow.
  static bool WentBack(int64_t highestDateLocal, int64_t nowUtc);

  // The `highestDate` to keep after a start that did not go back: the latest local reading
  // seen, never lowered.
  static int64_t NextHighestDate(int64_t highestDateLocal, int64_t nowLocal);
};

}  // namespace game
