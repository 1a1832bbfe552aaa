#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {

// The daily gift: once a calendar day of the device, a gift of a seven-day streak that rises
// in value, paid in hourglasses and in minutes of the line's income.
//
// Days are the player's local dates, but both the day of the last claim and today are read by
// today's zone rules, from true moments: flying across zones or moving the zone setting does
// not make a new day. A clock at or before the last claim's moment gives nothing, so a clock
// set back, or set forward for a gift and back again, gives nothing until true time has passed
// that claim and a day after it has begun.
//
// One missed day keeps the streak (the next gift is the next in line); two or more start it
// over at day 1. A game played in short sessions misses a day for ordinary reasons (a busy day,
// a long flight), and losing a week's climb over one day would push the player away rather
// than bring them back. After day 7 a new week starts at day 1.
class DailyStreak {
 public:
  static constexpr int kDays = Limits::giftStreakDays;
  // Days that may pass without a claim before the streak starts over.
  static constexpr int kGraceDays = 1;

  struct Gift {
    int hourglasses = 0;
    int incomeMinutes = 0;
  };
  // By streak day, 1 first.
  static const std::array<Gift, kDays> kGifts;
  static const Gift& GiftOfDay(int streakDay);

  // The device clock as the gift reads it.
  struct Clock {
    int64_t nowUtc = 0;
    // The zone's offset from UTC now, in ticks.
    int64_t nowOffset = 0;
    // The zone's offset at the last claim's moment (`dailyGiftClaimedAt`), by today's rules.
    int64_t claimOffset = 0;
  };

  // The local calendar day of a local reading, 1 January of year 1 being day 1.
  static int DayOf(int64_t localTicks);
  static int Today(const Clock& clock);

  // The streak day (1 to 7) of the gift there is to claim now, or 0 when today's is claimed
  // (or the clock stands at or before the last claim).
  static int Offered(const GameData& data, const Clock& clock);
  // The streak day that follows `streakDay` (0 for none yet gives 1; 7 gives 1).
  static int After(int streakDay);

  // What the line earns in a minute at full stock: every spot bought selling the dearest
  // unlocked shoe of its tier, at its level. The gift's minutes of income are paid at this
  // rate, so the gift does not hang on what happens to be in stock at the moment of the claim.
  static float IncomePerMinute(const GameState& state);
  static float IncomeCash(const GameState& state, int minutes);

  struct Claim {
    // 0 when there was nothing to claim.
    int streakDay = 0;
    int hourglasses = 0;
    float cash = 0;
  };
  // Takes the gift on offer, if any: pays it and records the claim.
  static Claim Apply(GameState& state, const Clock& clock);

  // The window's texts: "Day 3 of 7"; what a gift pays ("2 hourglasses", "4 hourglasses and
  // 1,234 cash: 20 minutes of income"); and tomorrow's gift by its kind, since its cash is
  // what tomorrow's line earns ("Tomorrow: 10 minutes of income").
  static std::string DayText(int streakDay);
  static std::string GiftText(const Gift& gift, float cash, int room);
  static std::string TomorrowText(int streakDay);

  // A save taken in (an import) keeps the later of its claim and the claim of the game it
  // replaces, so a save from before today's claim cannot give today's gift again.
  static void KeepLaterClaim(const GameData& replaced, GameData& taken);
};

}  // namespace game
