#include "game/rules/balance/BuyAmount.h"

#include <algorithm>
#include <string>

namespace game {

const char* BuyAmount::Text(BuyMode mode) {
  switch (mode) {
    case BuyMode::kTen:
      return "x10";
    case BuyMode::kMax:
      return "max";
    case BuyMode::kOne:
      break;
  }
  return "x1";
}

int BuyAmount::LevelAfter(int level, const LevelPlan& plan, int maxLevel) {
  if (level >= maxLevel) return level;
  return std::min(maxLevel, level + std::max(plan.levels, 1));
}

std::string BuyAmount::AfterCaption(int level, int after) {
  if (after <= level) return "";
  if (after == level + 1) return "Next";
  return "Lv " + std::to_string(after) + " (+" + std::to_string(after - level) + ")";
}

BuyMode BuyAmount::Next(BuyMode mode) {
  switch (mode) {
    case BuyMode::kOne:
      return BuyMode::kTen;
    case BuyMode::kTen:
      return BuyMode::kMax;
    case BuyMode::kMax:
      break;
  }
  return BuyMode::kOne;
}

}  // namespace game
