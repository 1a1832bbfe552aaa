#pragma once

#include <array>
#include <cstdint>

namespace game {

// The arithmetic of settling time away, on plain numbers. However long the absence, nothing
// overflows: counts stop at the largest int and money at the largest finite float (Money).
class AwayArithmetic {
 public:
  // Whole cycles of `cycleSeconds` in `secondsAway` (a single-precision division cut toward
  // zero, as the running line would count them); none for no time away, a clock that went
  // back, or a cycle that is not a positive length.
  static int64_t WholeCycles(int secondsAway, float cycleSeconds);

  // `perCycle` shoes for each cycle, held to the largest int.
  static int Shoes(int perCycle, int64_t cycles);

  // The money of `count` shoes of base price `price` at a spot with `bonus` percent on top:
  // the price times the count, then that plus its bonus share, in that order; held finite.
  static float SaleMoney(float price, int count, int bonus);

  struct RobotBatches {
    // Shoes added to the spot's warehouse.
    int made = 0;
    // Of them, those beyond the idle cap that the robot skins allowed.
    int extra = 0;
  };
  // A robot's offline production: its batches in the time away, held to `cap` shoes plus the
  // robot skins' `skinBonus`.
  static RobotBatches RobotMade(int batchSize, float makeTime, int secondsAway, int64_t cap,
                                int skinBonus);

  using ShoeRow = std::array<int, 29>;
  using PriceRow = std::array<float, 29>;
  struct SpotSales {
    // The money of each sale step, in the order they came: the current shoe first, then the
    // others by rising id. At most one step per shoe id.
    std::array<float, 29> steps{};
    int stepCount = 0;
    // The shoe the spot sells afterwards (-1 for none).
    int shoe = -1;
    int sold = 0;
  };
  // A spot's offline sales from its warehouse row: up to `capacity` shoes, its current `shoe`
  // first, then the other ids in rising order, each at its base `prices` with `bonus` percent.
  // The row is lowered by what was sold; the spot ends selling the shoe where its capacity ran
  // out, or with no shoe when its stock ran out first.
  static SpotSales SellFromRow(ShoeRow& row, int shoe, int64_t capacity, const PriceRow& prices,
                               int bonus);
};

}  // namespace game
