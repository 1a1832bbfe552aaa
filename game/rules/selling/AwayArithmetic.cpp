/*
 * Works out whole cycles, shoes made, sale money and stock sold for a stretch of time away,
 * without touching the game state. RobotMade feeds WholeCycles into Shoes and then applies the
 * cap; SellFromRow lowers the caller's row and prices each step through SaleMoney.
 */
#include "game/rules/selling/AwayArithmetic.h"

#include <algorithm>
#include <limits>

#include "game/rules/balance/Money.h"

namespace game {

namespace {

constexpr int64_t kMaxInt = std::numeric_limits<int>::max();

}  // namespace

int64_t AwayArithmetic::WholeCycles(int secondsAway, float cycleSeconds) {
  // The negated comparison also turns away a NaN cycle length, which `cycleSeconds <= 0` would let
  // through.
  if (secondsAway <= 0 || !(cycleSeconds > 0)) return 0;
  float cycles = static_cast<float>(secondsAway) / cycleSeconds;
  // Beyond the int range the count is held there; every caller caps it far lower anyway.
  if (!(cycles < static_cast<float>(kMaxInt))) return kMaxInt;
  return static_cast<int64_t>(cycles);
}

int AwayArithmetic::Shoes(int perCycle, int64_t cycles) {
  if (perCycle <= 0 || cycles <= 0) return 0;
  // Both are within the int range, so the product fits 64 bits.
  return static_cast<int>(std::min(int64_t{perCycle} * cycles, kMaxInt));
}

float AwayArithmetic::SaleMoney(float price, int count, int bonus) {
  float money = price * static_cast<float>(count);
  money += money * static_cast<float>(bonus) / 100;
  return Money::Add(0, money);
}

AwayArithmetic::RobotBatches AwayArithmetic::RobotMade(int batchSize, float makeTime,
                                                       int secondsAway, int64_t cap,
                                                       int skinBonus) {
  RobotBatches batches;
  int64_t made = Shoes(batchSize, WholeCycles(secondsAway, makeTime));
  cap = std::max<int64_t>(cap, 0);
  int64_t bonus = std::max(skinBonus, 0);
  // With a cap of 100 and a bonus of 20, 130 shoes become 120 with 20 extra, while 110 stay 110
  // with 10 extra.
  if (made > cap) {
    if (made > cap + bonus) {
      made = cap + bonus;
      batches.extra = static_cast<int>(bonus);
    } else {
      batches.extra = static_cast<int>(made - cap);
    }
  }
  batches.made = static_cast<int>(std::min(made, kMaxInt));
  return batches;
}

AwayArithmetic::SpotSales AwayArithmetic::SellFromRow(ShoeRow& row, int shoe, int64_t capacity,
                                                      const PriceRow& prices, int bonus) {
  SpotSales sales;
  sales.shoe = shoe;
  // Both selling paths go through here, so the row, the capacity left, the sold count and the
  // money steps stay in line. A count of 0 records no step.
  auto sell = [&](int id, int count) {
    row[static_cast<size_t>(id)] -= count;
    capacity -= count;
    sales.sold = static_cast<int>(std::min(int64_t{sales.sold} + count, kMaxInt));
    float money = SaleMoney(prices[static_cast<size_t>(id)], count, bonus);
    if (count > 0) sales.steps[static_cast<size_t>(sales.stepCount++)] = money;
  };
  const int shoes = static_cast<int>(row.size());
  if (shoe >= 0 && shoe < shoes) {
    int stock = std::max(row[static_cast<size_t>(shoe)], 0);
    sell(shoe, static_cast<int>(std::min<int64_t>(stock, capacity)));
  }
  // The current shoe cannot be sold twice: either its stock is used up and the loop skips it, or
  // the capacity is gone and the loop does not start.
  for (int id = 0; id < shoes && capacity >= 1; ++id) {
    int stock = row[static_cast<size_t>(id)];
    if (stock < 1) continue;
    // Equality counts as capacity running out: 5 in stock against a capacity of 5 sells them all
    // and still leaves this id as the spot's shoe.
    if (stock >= capacity) {
      sell(id, static_cast<int>(capacity));
      sales.shoe = id;
    } else {
      sell(id, stock);
      sales.shoe = -1;
    }
  }
  return sales;
}

}  // namespace game
