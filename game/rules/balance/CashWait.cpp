/*
 * Turns the missing cash into seconds: 100 short at 50 a minute gives 120.
 */
#include "game/rules/balance/CashWait.h"

namespace game {

std::optional<double> CashWait::Seconds(double price, double cash, double perMinute) {
  if (cash >= price) return 0.0;
  // The negated test also catches a NaN income.
  if (!(perMinute > 0)) return std::nullopt;
  return (price - cash) / perMinute * 60.0;
}

}  // namespace game
