#pragma once

#include <optional>

namespace game {

// How long the cash takes to reach a price at an income per minute that stays as it is.
class CashWait {
 public:
  // 0 when the cash already pays; none when nothing comes in (the price is never reached).
  static std::optional<double> Seconds(double price, double cash, double perMinute);
};

}  // namespace game
