/*
 * Labels the buy amount and steps it round in a cycle: x1, x10, max, then x1 again.
 */
#include "game/rules/balance/BuyAmount.h"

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
  // Also the label for a value outside the enum.
  return "x1";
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
