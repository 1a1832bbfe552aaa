#pragma once

#include <limits>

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
  static constexpr int rooms = 8;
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
