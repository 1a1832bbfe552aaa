#pragma once

#include <limits>

#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/RoomCount.h"

namespace game {

// The values a number may take, both ends included. Not-a-number is outside every range.
struct ValueRange {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();

  constexpr bool Holds(double value) const { return value >= low && value <= high; }
  constexpr bool Bounded() const {
    return low != -std::numeric_limits<double>::infinity() ||
           high != std::numeric_limits<double>::infinity();
  }
};

// How much of everything a game can have: the counts that size the state and the tables, and
// the range of every value the game can hold. Everything else takes its counts from here, so a
// table or an array that disagrees fails to compile instead of indexing past its end.
struct Limits {
  // The rows of game/rules/balance/rooms.json, counted by the build (cmake/RoomRows.cmake).
  static constexpr int rooms = kRoomCount;
  // Shoe ids 0 to 28: every room has its own 29 shoe types.
  static constexpr int shoes = 29;
  static constexpr int robots = 30;
  static constexpr int spots = 10;
  // A room has at most six tiers; tier t feeds spot t.
  static constexpr int tiers = 6;
  static constexpr int robotMaxLevel = 30;
  static constexpr int spotMaxLevel = 50;
  static constexpr int handmadeMaxLevel = 16;
  // Order size indices 0 to 19.
  static constexpr int orderSizes = 20;
  // Skins 0 Default, 1 Violet, 2 Stylized, 3 Gold.
  static constexpr int skins = 4;

  using Range = ValueRange;

  static constexpr double kMaxInt = std::numeric_limits<int>::max();

  // ---- The goals, the daily gift and the factory's record ----
  // Goal ids 0 to 63: the goals table may grow to that many; the saved flags go by goal id.
  static constexpr int goals = 64;
  // The daily gift's streak runs over seven days.
  static constexpr int giftStreakDays = 7;
  // 2^63 as a double: every 64-bit count is at most this.
  static constexpr double kMaxLong = 9223372036854775808.0;
  static constexpr double kMaxDouble = std::numeric_limits<double>::max();
  // A count over the whole game.
  static constexpr Range total{0, kMaxLong};
  // Seconds, or cash in a room's own money, summed over the whole game: finite, never negative.
  // A double holds every room's amounts (the rooms' money reaches far past a float's range).
  static constexpr Range sum{0, kMaxDouble};
  // A moment as UTC ticks (LastDate's units); 0 for none.
  static constexpr Range moment{0, static_cast<double>(LastDate::kMaxTicks)};
  // A local calendar day, numbered from 1 January of year 1 as day 1; 0 for none.
  static constexpr Range day{0, LastDate::kMaxTicks / LastDate::kTicksPerDay + 1};
  static constexpr Range giftStreak{0, giftStreakDays};
  // A room's door is cut into at most this many steps of savings.
  static constexpr int doorSteps = 200;
  static constexpr Range doorStep{0, doorSteps};
  // ---- end of the goals, the daily gift and the factory's record ----

  static constexpr Range any{};
  static constexpr Range count{0, kMaxInt};
  // Cash is never negative and always a finite single-precision number.
  static constexpr Range cash{0, std::numeric_limits<float>::max()};
  static constexpr Range roomId{0, rooms - 1};
  static constexpr Range shoeId{0, shoes - 1};
  // -1 marks a robot or spot with no shoe chosen.
  static constexpr Range chosenShoeId{-1, shoes - 1};
  static constexpr Range robotLevel{0, robotMaxLevel};
  static constexpr Range spotLevel{0, spotMaxLevel};
  static constexpr Range handmadeLevel{0, handmadeMaxLevel};
  // -1 marks a shoe with no open order.
  static constexpr Range orderSize{-1, orderSizes - 1};
  static constexpr Range skin{0, skins - 1};
};

static_assert(Limits::spots <= Limits::robots, "every spot's tier has at least one robot");
static_assert(Limits::tiers <= Limits::spots, "a tier feeds the spot with its number");
static_assert(Limits::handmadeMaxLevel < Limits::kMaxInt);

}  // namespace game

namespace game {

// How high a count may go (stock, handmade shoes, experience, spots bought, hourglass uses):
// well below the end of an int, so a count the game holds always has room for the largest
// single gain one rule adds at once (a batch, a hit's shoes, an order's size) and no sum of one
// step can pass the int range. Rules stop a count here.
struct CountLimits {
  static constexpr int ceiling = 2'000'000'000;
  // More than any one rule adds to a count in one step; gains that can be larger (the time
  // away's production) are added wide and held to the ceiling.
  static constexpr int largestSingleGain = 1'000'000;
};

static_assert(static_cast<long long>(CountLimits::ceiling) + CountLimits::largestSingleGain <=
              std::numeric_limits<int>::max());

}  // namespace game
