#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/rules/selling/AwayArithmetic.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr float kMaxMoney = std::numeric_limits<float>::max();

TEST(AwayArithmetic, WholeCyclesOfTheTimeAway) {
  struct Case {
    int seconds;
    float cycle;
    int64_t cycles;
  };
  const Case cases[] = {
      {80, 8.0f, 10},              // exactly ten
      {200, 8.9f, 22},             // cut toward zero
      {7, 8.0f, 0},                // not one whole cycle
      {0, 8.0f, 0},                // no time away
      {-86400, 8.0f, 0},           // the clock went back: nothing, never a negative count
      {kMaxInt, 4.0f, 536870912},  // 68 years still counts
      {kMaxInt, 0.001f, kMaxInt},  // held to the int range
      {100, 0.0f, 0},              // a cycle of no length makes nothing
      {100, std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AwayArithmetic::WholeCycles(c.seconds, c.cycle), c.cycles)
        << c.seconds << " / " << c.cycle;
  }
}

TEST(AwayArithmetic, CountsStopAtTheLargestInt) {
  EXPECT_EQ(AwayArithmetic::Shoes(6, 10), 60);
  EXPECT_EQ(AwayArithmetic::Shoes(6, kMaxInt), kMaxInt);
  EXPECT_EQ(AwayArithmetic::Shoes(2, 0), 0);
}

TEST(AwayArithmetic, MoneyStaysFinite) {
  EXPECT_EQ(AwayArithmetic::SaleMoney(1e30f, kMaxInt, 1800), kMaxMoney);
  // Price times count, then the bonus share on top: 12 shoes of 50 at 40 % are 840.
  EXPECT_EQ(AwayArithmetic::SaleMoney(50, 12, 40), 840.0f);
}

TEST(AwayArithmetic, RobotProductionIsCappedWithTheSkinExtra) {
  struct Case {
    int batch;
    float makeTime;
    int seconds;
    int64_t cap;
    int bonus;
    int made;
    int extra;
  };
  const Case cases[] = {
      {1, 2.0f, 1000, 40, 100, 140, 100},     // 500 made, idle level 2, skins 100
      {1, 2.0f, 1000, 40, 0, 40, 0},          // no skins: the cap
      {1, 2.0f, 1000, 40, 500, 500, 460},     // within the skins' room: all of it
      {2, 10.0f, 200, 40, 100, 40, 0},        // exactly the cap: no extra
      {2, 10.0f, 100, 40, 100, 20, 0},        // under the cap
      {6, 0.5f, kMaxInt, 40, 100, 140, 100},  // decades away: still the cap
      {1, 2.0f, -5000, 40, 100, 0, 0},        // the clock went back
      {1, 2.0f, kMaxInt, int64_t{kMaxInt} * 20, 0, 1073741824, 0},  // a cap past the int range
  };
  for (const Case& c : cases) {
    AwayArithmetic::RobotBatches made =
        AwayArithmetic::RobotMade(c.batch, c.makeTime, c.seconds, c.cap, c.bonus);
    EXPECT_EQ(made.made, c.made) << c.seconds << " s, cap " << c.cap << ", bonus " << c.bonus;
    EXPECT_EQ(made.extra, c.extra) << c.seconds << " s, cap " << c.cap << ", bonus " << c.bonus;
  }
}

class SellFromRow : public ::testing::Test {
 protected:
  SellFromRow() {
    for (int id = 0; id < 29; ++id)
      prices[static_cast<size_t>(id)] = static_cast<float>(10 * (id + 1));
  }
  AwayArithmetic::ShoeRow row{};
  AwayArithmetic::PriceRow prices{};
};

TEST_F(SellFromRow, TheCurrentShoeFirstThenLowerIds) {
  // A level-10 spot away 80 s sells 20: the 12 of its shoe, then 8 of the lower id.
  row[7] = 12;
  row[5] = 30;
  AwayArithmetic::SpotSales sales = AwayArithmetic::SellFromRow(row, 7, 20, prices, 0);
  EXPECT_EQ(row[7], 0);
  EXPECT_EQ(row[5], 22);
  EXPECT_EQ(sales.shoe, 5);
  EXPECT_EQ(sales.sold, 20);
  ASSERT_EQ(sales.stepCount, 2);
  EXPECT_EQ(sales.steps[0], 80.0f * 12);
  EXPECT_EQ(sales.steps[1], 60.0f * 8);
}

TEST_F(SellFromRow, EndsWithNoShoeWhenTheStockRunsOutFirst) {
  row[3] = 4;
  row[1] = 2;
  row[9] = 1;
  AwayArithmetic::SpotSales sales = AwayArithmetic::SellFromRow(row, 3, 100, prices, 50);
  EXPECT_EQ(row, AwayArithmetic::ShoeRow{});
  EXPECT_EQ(sales.shoe, -1);
  EXPECT_EQ(sales.sold, 7);
  ASSERT_EQ(sales.stepCount, 3);
  // Ascending ids after the current one, each with its 50 % bonus.
  EXPECT_EQ(sales.steps[0], 40.0f * 4 * 1.5f);
  EXPECT_EQ(sales.steps[1], 20.0f * 2 * 1.5f);
  EXPECT_EQ(sales.steps[2], 100.0f * 1 * 1.5f);
}

TEST_F(SellFromRow, KeepsItsShoeWhileItHasStockLeft) {
  row[2] = 50;
  AwayArithmetic::SpotSales sales = AwayArithmetic::SellFromRow(row, 2, 20, prices, 0);
  EXPECT_EQ(row[2], 30);
  EXPECT_EQ(sales.shoe, 2);
  // Sold out with capacity left and nothing else: the spot keeps its name for the shoe; its
  // running cycle finds no stock and moves on by itself.
  row = {};
  row[2] = 5;
  EXPECT_EQ(AwayArithmetic::SellFromRow(row, 2, 20, prices, 0).shoe, 2);
}

TEST_F(SellFromRow, AnIdleSpotTakesTheLowestIdWithStock) {
  row[8] = 3;
  row[6] = 40;
  AwayArithmetic::SpotSales sales = AwayArithmetic::SellFromRow(row, -1, 10, prices, 0);
  EXPECT_EQ(row[6], 30);
  EXPECT_EQ(row[8], 3);
  EXPECT_EQ(sales.shoe, 6);
}

TEST_F(SellFromRow, NoCapacitySellsNothing) {
  row[4] = 9;
  AwayArithmetic::SpotSales sales = AwayArithmetic::SellFromRow(row, 4, 0, prices, 0);
  EXPECT_EQ(row[4], 9);
  EXPECT_EQ(sales.stepCount, 0);
  EXPECT_EQ(sales.shoe, 4);
}

TEST_F(SellFromRow, HugeStockAndCapacityStayInRange) {
  row[0] = kMaxInt;
  row[1] = kMaxInt;
  AwayArithmetic::SpotSales sales =
      AwayArithmetic::SellFromRow(row, 0, int64_t{kMaxInt} * 3, prices, 3600);
  EXPECT_EQ(row[0], 0);
  EXPECT_EQ(row[1], 0);
  EXPECT_EQ(sales.sold, kMaxInt);
  for (int i = 0; i < sales.stepCount; ++i)
    EXPECT_TRUE(std::isfinite(sales.steps[static_cast<size_t>(i)]));
}

}  // namespace
}  // namespace game
