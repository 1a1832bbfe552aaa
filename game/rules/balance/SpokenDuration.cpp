/*
 * Picks the form by size and cuts the rest instead of rounding: 3599 seconds read "59 min", and
 * 90000 read "1 d 1 h".
 */
#include "game/rules/balance/SpokenDuration.h"

namespace game {

namespace {
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kYear = 365 * kDay;

std::string Pair(int64_t big, const char* bigUnit, int64_t small, const char* smallUnit) {
  std::string text = std::to_string(big) + " " + bigUnit;
  // A zero second part is left out, so 7200 seconds read "2 h".
  if (small > 0) text += " " + std::to_string(small) + " " + smallUnit;
  return text;
}
}  // namespace

std::string SpokenDuration::Text(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds < kMinute) return std::to_string(seconds) + " s";
  if (seconds < kHour) return std::to_string(seconds / kMinute) + " min";
  if (seconds < kDay) return Pair(seconds / kHour, "h", seconds % kHour / kMinute, "min");
  // From a day on, minutes are dropped: a day and 59 minutes read "1 d".
  if (seconds < kYear) return Pair(seconds / kDay, "d", seconds % kDay / kHour, "h");
  return "over a year";
}

}  // namespace game
