// The daily gift's rule on a plain game state and a clock given as readings: which day of the
// streak is on offer, what a claim pays and records, and what an import keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/rules/rewards/DailyStreak.h"
#include "game/rules/selling/SpotEconomy.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/GameState.h"
#include "game/state/savefile/LastDate.h"

namespace game {
namespace {

constexpr int64_t kHour = int64_t{3600} * LastDate::kTicksPerSecond;

// 2 January 2027 at the given hour, UTC, plus whole days.
int64_t Moment(int days, double hours) {
  engine::CivilTime t;
  t.year = 2027;
  t.month = 1;
  t.day = 2;
  return engine::TicksFromCivil(t) + days * LastDate::kTicksPerDay +
         static_cast<int64_t>(hours * static_cast<double>(kHour));
}

struct Claimed {
  int dayOffset;  // the claim's day, from 2 January 2027
  double hour;    // its UTC hour
  int zone;       // the zone's offset in hours at the claim
  int streak;
};

GameData WithClaim(const Claimed& c) {
  GameData data;
  data.dailyGiftClaimedAt = Moment(c.dayOffset, c.hour);
  data.dailyGiftDay = DailyStreak::DayOf(data.dailyGiftClaimedAt + c.zone * kHour);
  data.dailyGiftStreak = c.streak;
  return data;
}

DailyStreak::Clock At(int days, double hours, int zone, int claimZone) {
  return {Moment(days, hours), zone * kHour, claimZone * kHour};
}

TEST(DailyStreak, OffersTheNextDayOnceADayAndNothingToAClockBeforeTheLastClaim) {
  struct Case {
    const char* what;
    Claimed claim;
    DailyStreak::Clock now;
    int offered;
  };
  const Case cases[] = {
      {"later the same day", {0, 9, 0, 1}, At(0, 23.9, 0, 0), 0},
      {"the next day, just past midnight", {0, 23.5, 0, 1}, At(1, 0.01, 0, 0), 2},
      {"the next day after day 6", {0, 9, 0, 6}, At(1, 9, 0, 0), 7},
      {"after day 7 a new week", {0, 9, 0, 7}, At(1, 9, 0, 0), 1},
      {"one missed day keeps the streak", {0, 9, 0, 3}, At(2, 9, 0, 0), 4},
      {"two missed days start it over", {0, 9, 0, 3}, At(3, 9, 0, 0), 1},
      {"a clock set back a day", {0, 9, 0, 3}, At(-1, 9, 0, 0), 0},
      {"a clock set back to the claim's moment", {0, 9, 0, 3}, At(0, 9, 0, 0), 0},
      // Claimed with the clock set days ahead, then set right: nothing until true time has
      // passed that claim and a day after it has begun.
      {"a clock set forward for a gift and back again", {5, 9, 0, 3}, At(1, 9, 0, 0), 0},
      {"the day after the forward claim", {5, 9, 0, 3}, At(6, 9, 0, 0), 4},
      // Moving the zone east makes the local date jump, not a new day of the record.
      {"a zone moved east after a late claim", {0, 23, 0, 2}, At(0, 23.5, 14, 14), 0},
      // Claimed at 01:00 of the 4th in +12; flown to -12, where it is 02:00 of the 4th again.
      {"a zone moved west across the date line", {0, 13, 12, 2}, At(1, 14, -12, -12), 0},
      {"the next day in the new zone", {0, 13, 12, 2}, At(2, 13, -12, -12), 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyStreak::Offered(WithClaim(c.claim), c.now), c.offered) << c.what;
  }
  EXPECT_EQ(DailyStreak::Offered(GameData{}, At(0, 9, 0, 0)), 1) << "never claimed";
}

TEST(DailyStreak, TheGiftsRiseThroughTheWeek) {
  double before = 0;
  for (int day = 1; day <= DailyStreak::kDays; ++day) {
    const DailyStreak::Gift& gift = DailyStreak::GiftOfDay(day);
    // An hourglass is worth a minute of five-times speed: five minutes of income.
    const double worth = gift.hourglasses * 5.0 + gift.incomeMinutes;
    EXPECT_GT(worth, before) << "day " << day;
    before = worth;
  }
}

TEST(DailyStreak, AClaimPaysOnceAndRecordsItsDayAndMoment) {
  GameState state;
  state.InitialData();
  state.shoeSpotLevels[0] = 12;
  state.unlockedShoes[2] = true;
  state.cash = 100;
  state.hourglassAmount = 1;
  GameData claimed = WithClaim({0, 9, 0, 6});
  state.dailyGiftDay = claimed.dailyGiftDay;
  state.dailyGiftStreak = claimed.dailyGiftStreak;
  state.dailyGiftClaimedAt = claimed.dailyGiftClaimedAt;

  // Shoe 2 is the dearest unlocked shoe of spot 0's tier; spot 1 is not bought.
  const float perMinute = SpotEconomy::MoneyPerMinute(state, 0, 2, 12);
  EXPECT_FLOAT_EQ(DailyStreak::IncomePerMinute(state), perMinute);

  const DailyStreak::Clock now = At(1, 8, 2, 2);
  const DailyStreak::Claim claim = DailyStreak::Apply(state, now);
  EXPECT_EQ(claim.streakDay, 7);
  EXPECT_EQ(claim.hourglasses, 4);
  EXPECT_FLOAT_EQ(claim.cash, perMinute * 20);
  EXPECT_FLOAT_EQ(state.cash, 100 + perMinute * 20);
  EXPECT_EQ(state.hourglassAmount, 5);
  EXPECT_EQ(state.dailyGiftStreak, 7);
  EXPECT_EQ(state.dailyGiftDay, DailyStreak::Today(now));
  EXPECT_EQ(state.dailyGiftClaimedAt, now.nowUtc);
  EXPECT_EQ(StatePromises::Broken(state), "");

  const GameState after = state;
  EXPECT_EQ(DailyStreak::Apply(state, At(1, 20, 2, 2)).streakDay, 0);
  EXPECT_EQ(state.cash, after.cash);
  EXPECT_EQ(state.hourglassAmount, after.hourglassAmount);
  EXPECT_EQ(state.dailyGiftClaimedAt, after.dailyGiftClaimedAt);
}

TEST(DailyStreak, AnImportKeepsTheLaterClaim) {
  const GameData today = WithClaim({1, 9, 0, 3});
  GameData yesterday = WithClaim({0, 9, 0, 2});
  DailyStreak::KeepLaterClaim(today, yesterday);
  EXPECT_EQ(yesterday.dailyGiftClaimedAt, today.dailyGiftClaimedAt);
  EXPECT_EQ(yesterday.dailyGiftDay, today.dailyGiftDay);
  EXPECT_EQ(yesterday.dailyGiftStreak, 3);
  EXPECT_EQ(DailyStreak::Offered(yesterday, At(1, 10, 0, 0)), 0);

  GameData tomorrow = WithClaim({2, 9, 0, 4});
  const GameData taken = tomorrow;
  DailyStreak::KeepLaterClaim(today, tomorrow);
  EXPECT_EQ(tomorrow.dailyGiftClaimedAt, taken.dailyGiftClaimedAt);
  EXPECT_EQ(tomorrow.dailyGiftStreak, 4);
}

TEST(DailyStreak, APartOfAClaimIsPutRightToAWholeOne) {
  struct Case {
    const char* what;
    int day;
    int streak;
    int64_t at;
    int fixedDay;
    int fixedStreak;
    int64_t fixedAt;
  };
  const int64_t at = Moment(0, 9);
  const int day = DailyStreak::DayOf(at);
  const int64_t dayStart = int64_t{day - 1} * LastDate::kTicksPerDay;
  const Case cases[] = {
      {"a streak with no claim", 0, 4, 0, 0, 0, 0},
      {"a day with no moment", day, 2, 0, day, 2, dayStart},
      {"a moment with no day", 0, 2, at, day, 2, at},
      {"a day far from its moment", day + 30, 2, at, day, 2, at},
      {"a claim with no day of the streak", day, 0, at, day, 1, at},
  };
  for (const Case& c : cases) {
    GameData data;
    data.dailyGiftDay = c.day;
    data.dailyGiftStreak = c.streak;
    data.dailyGiftClaimedAt = c.at;
    EXPECT_NE(StatePromises::Broken(data), "") << c.what;
    StatePromises::Repair(data);
    EXPECT_EQ(data.dailyGiftDay, c.fixedDay) << c.what;
    EXPECT_EQ(data.dailyGiftStreak, c.fixedStreak) << c.what;
    EXPECT_EQ(data.dailyGiftClaimedAt, c.fixedAt) << c.what;
    EXPECT_EQ(StatePromises::Broken(data), "") << c.what;
  }
}

TEST(DailyStreak, TheWindowNamesTodaysGiftAndTomorrowsKind) {
  EXPECT_EQ(DailyStreak::DayText(3), "Day 3 of 7");
  EXPECT_EQ(DailyStreak::GiftText(DailyStreak::GiftOfDay(1), 0, 0), "1 hourglass");
  EXPECT_EQ(DailyStreak::GiftText(DailyStreak::GiftOfDay(7), 1234, 0),
            "4 hourglasses and 1,234 cash: 20 minutes of income");
  EXPECT_EQ(DailyStreak::GiftText(DailyStreak::GiftOfDay(2), 5000, 5),
            "5,000 ugli cash: 6 minutes of income");
  EXPECT_EQ(DailyStreak::TomorrowText(1), "Tomorrow: 6 minutes of income");
  EXPECT_EQ(DailyStreak::TomorrowText(7), "Tomorrow a new week: 1 hourglass");
}

}  // namespace
}  // namespace game
