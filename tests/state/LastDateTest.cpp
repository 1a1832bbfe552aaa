/*
 * Pins down the 64-bit date number stored as decimal text, whose low 62 bits count ticks and whose
 * top two bits tell the kind. The first two tests follow it through Format and Parse to the
 * functions that read its parts; the last covers WholeSecondsBetween, which works on plain tick
 * counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/state/savefile/LastDate.h"

namespace game {
namespace {

TEST(LastDate, TextIsTheLocalKindValueOfTheUtcTicks) {
  // 2024-03-10 14:30:00 UTC with bit 63 set: a 19-digit negative number.
  const int64_t ticks = 638456598000000000;
  std::string text = LastDate::Format(ticks);
  EXPECT_EQ(text, "-8584915438854775808");
  std::optional<int64_t> value = LastDate::Parse(text);
  ASSERT_TRUE(value);
  EXPECT_TRUE(LastDate::IsLocalKind(*value));
  EXPECT_EQ(LastDate::Ticks(*value), ticks);
  // With no ticks, bit 63 stands alone, which is the lowest int64 value.
  EXPECT_EQ(LastDate::Format(0), "-9223372036854775808");
}

TEST(LastDate, ReadsEveryKindOfDateValue) {
  struct Case {
    const char* text;
    int64_t ticks;
    bool local;
  };
  // In the third case both top bits are set: clearing them from -3973229420427387905 leaves
  // 638456597999999999.
  const Case cases[] = {
      {"638456598000000000", 638456598000000000, false},       // unspecified kind
      {"5250142616427387904", 638456598000000000, false},      // UTC kind (bit 62)
      {"-3973229420427387905", 638456598000000000 - 1, true},  // local, ambiguous hour
      {"0000", 0, false},                                      // leading zeros
      {"3155378975999999999", LastDate::kMaxTicks, false},     // the last tick of 9999
  };
  for (const Case& test : cases) {
    std::optional<int64_t> value = LastDate::Parse(test.text);
    ASSERT_TRUE(value) << test.text;
    EXPECT_EQ(LastDate::Ticks(*value), test.ticks) << test.text;
    EXPECT_EQ(LastDate::IsLocalKind(*value), test.local) << test.text;
    // An hour east of UTC moves only the local kind's reading.
    const int64_t hour = 3600 * LastDate::kTicksPerSecond;
    EXPECT_EQ(LastDate::LocalTicks(*value, hour), test.ticks + (test.local ? hour : 0));
  }
}

TEST(LastDate, SecondsAwayTruncateTowardZero) {
  struct Case {
    int64_t from;
    int64_t to;
    int seconds;
  };
  const int64_t second = LastDate::kTicksPerSecond;
  // The ticks are subtracted before dividing: from one tick past 5 seconds to 6 seconds is short
  // of a second, so 0, not 6 - 5. Results too large for int stop at its limits, even where the
  // difference would overflow int64.
  const Case cases[] = {
      {0, 59 * second + second - 1, 59},
      {59 * second + second - 1, 0, -59},
      {5 * second + 1, 6 * second, 0},
      {6 * second, 5 * second + 1, 0},
      {0, LastDate::kMaxTicks, std::numeric_limits<int>::max()},
      {LastDate::kMaxTicks, 0, std::numeric_limits<int>::min()},
      {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
       std::numeric_limits<int>::max()},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LastDate::WholeSecondsBetween(test.from, test.to), test.seconds)
        << test.from << " -> " << test.to;
  }
}

}  // namespace
}  // namespace game
