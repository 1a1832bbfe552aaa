/*
 * Computes the idle production figures from the idle level and skin bonus, keeping them within
 * int, and looks up the milestone gifts.
 */
#include "game/rules/hud/IdleProduction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/rules/balance/StatManager.h"

namespace game {

namespace {

constexpr int64_t kMaxInt = std::numeric_limits<int>::max();

// Idle level reached, free hourglass uses.
constexpr std::array<std::pair<int, int>, 14> kMilestones = {{
    {2, 2},
    {5, 1},
    {7, 1},
    {9, 1},
    {12, 2},
    {14, 1},
    {15, 3},
    {18, 2},
    {21, 1},
    {23, 1},
    {25, 1},
    {28, 2},
    {30, 1},
    {31, 3},
}};

// Ties the header's constant to the table's last row, so the milestones must stay in rising order.
static_assert(kMilestones.back().first == IdleProduction::kLastMilestone);

int Held(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, kMaxInt));
}

}  // namespace

int IdleProduction::Cap(int idleLvl) {
  // Dividing avoids the overflow that multiplying could cause: 107374182 levels of 20 still fit an
  // int, one more does not.
  if (idleLvl <= 0) return 0;
  // A level whose cap would not fit an int caps at the largest one.
  if (idleLvl > kMaxInt / kShoesPerLevel) return static_cast<int>(kMaxInt);
  return StatManager::IdleShoeAmount(idleLvl);
}

int IdleProduction::Amount(int idleLvl, int robotSkinBonusTotal) {
  // The sum is made in 64 bits, since a cap already at the int maximum would overflow with a bonus
  // added.
  return Held(int64_t{Cap(idleLvl)} + std::max(robotSkinBonusTotal, 0));
}

std::string IdleProduction::Text(int amount, bool hidden) {
  std::string number = std::to_string(amount);
  return hidden ? number : "Idle Production: " + number;
}

int IdleProduction::FreeHourglassUses(int level) {
  for (const auto& [reached, uses] : kMilestones) {
    if (reached == level) return uses;
  }
  return 0;
}

}  // namespace game
