#include <gtest/gtest.h>

#include "engine/platform/DateTime.h"
#include "game/rules/state/ClockGuard.h"
#include "game/state/savefile/LastDate.h"

namespace game {
namespace {

constexpr int64_t kHour = int64_t{3600} * engine::kTicksPerSecond;
constexpr int64_t kDay = 24 * kHour;

int64_t At(int year, int month, int day, int hour, int minute) {
  return engine::TicksFromCivil({year, month, day, hour, minute, 0});
}

TEST(ClockGuard, OnlyAClockThatReallyWentBackBeforeTheLatestStartCounts) {
  // The latest start was read at 02:50 summer time (00:50 UTC); the game saved at 01:00 UTC.
  const int64_t startLocal = At(2026, 10, 25, 2, 50);
  const int64_t savedUtc = At(2026, 10, 25, 1, 0);
  const int64_t second = engine::kTicksPerSecond;
  struct Case {
    const char* what;
    int64_t nowUtc;
    bool wentBack;
  };
  const Case cases[] = {
      // 02:10 winter time, twenty minutes after the start: the local reading is lower.
      {"autumn daylight-saving change", At(2026, 10, 25, 1, 10), false},
      // Flown nine hours west, two hours later: the local clock reads 17:50 the day before.
      {"flight west", At(2026, 10, 25, 2, 50), false},
      {"clock set back a day", savedUtc - kDay, true},
      // A network time correction: behind the last save, not behind the latest start.
      {"clock set right two seconds behind the save", savedUtc - 2 * second, false},
      {"clock set right a minute behind the save", savedUtc - 60 * second, false},
      {"ten years on", savedUtc + 3652 * kDay, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockGuard::WentBack(startLocal, c.nowUtc), c.wentBack) << c.what;
  }
}

TEST(ClockGuard, OnlyTheLatestStartCountsAndNoSavedDateOverflows) {
  const int64_t startLocal = At(2026, 12, 22, 10, 0);
  // A first start ever only records the time.
  EXPECT_FALSE(ClockGuard::WentBack(0, At(2001, 1, 1, 0, 0)));
  // No zone reads a start of 10:00 as a moment after 19:59 UTC the day before.
  EXPECT_TRUE(ClockGuard::WentBack(startLocal, startLocal - 14 * kHour - 1));
  EXPECT_FALSE(ClockGuard::WentBack(startLocal, startLocal - 14 * kHour));
  // Whatever a damaged file holds, nothing overflows: a date before year 1 is before any clock,
  // one past any clock is after it.
  for (int64_t now : {int64_t{0}, startLocal, LastDate::kMaxTicks, INT64_MIN, INT64_MAX}) {
    EXPECT_FALSE(ClockGuard::WentBack(INT64_MIN, now));
    EXPECT_FALSE(ClockGuard::WentBack(-1, now));
    EXPECT_TRUE(ClockGuard::WentBack(INT64_MAX, now));
  }
  EXPECT_EQ(ClockGuard::NextHighestDate(INT64_MIN, startLocal), startLocal);
  EXPECT_EQ(ClockGuard::NextHighestDate(INT64_MAX, startLocal), LastDate::kMaxTicks);
}

TEST(ClockGuard, HighestDateIsNeverLowered) {
  const int64_t start = At(2026, 12, 22, 10, 0);
  EXPECT_EQ(ClockGuard::NextHighestDate(0, start), start);
  EXPECT_EQ(ClockGuard::NextHighestDate(start, start + kHour), start + kHour);
  EXPECT_EQ(ClockGuard::NextHighestDate(start, start - 3 * kHour), start);
}

TEST(ClockGuard, ReadingsHeldToWhatTheSaveFileCarries) {
  EXPECT_EQ(ClockGuard::Held(-1), 0);
  EXPECT_EQ(ClockGuard::Held(LastDate::kMaxTicks + 1), LastDate::kMaxTicks);
  EXPECT_EQ(ClockGuard::Held(INT64_MAX), LastDate::kMaxTicks);
  const int64_t now = At(2026, 12, 22, 10, 0);
  EXPECT_EQ(ClockGuard::Held(now), now);
  // A clock past the year 9999 writes a date the reader takes back.
  EXPECT_TRUE(LastDate::Parse(LastDate::Format(ClockGuard::Held(LastDate::kMaxTicks + kDay))));
  EXPECT_EQ(ClockGuard::NextHighestDate(now, LastDate::kMaxTicks + kDay), LastDate::kMaxTicks);
}

TEST(ClockGuard, TheSavedMomentAsATrueInstant) {
  const int64_t utc = At(2026, 12, 22, 9, 0);
  const int64_t offset = kHour;
  // The game's own saves (local kind) hold the UTC moment; so does the UTC kind. An unspecified
  // value holds a local clock reading.
  EXPECT_EQ(LastDate::UtcTicks(*LastDate::Parse(LastDate::Format(utc)), offset), utc);
  EXPECT_EQ(LastDate::UtcTicks(utc | (int64_t{1} << 62), offset), utc);
  EXPECT_EQ(LastDate::UtcTicks(utc + offset, offset), utc);
}

}  // namespace
}  // namespace game
