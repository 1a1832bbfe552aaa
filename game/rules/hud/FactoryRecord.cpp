/*
 * Turns saved totals and dates into display strings, guarding against values that cannot be shown.
 * Lines builds the list: first the factory-wide figures, then a cash line and a date line for each
 * room in id order. Dates pass through the caller's localOf, so no time zone is chosen here.
 */
#include "game/rules/hud/FactoryRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/DateTime.h"
#include "engine/platform/NumberFormat.h"
#include "game/rules/balance/Utils.h"

namespace game {

namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Seconds as the clock reading every duration of the game is shown in.
std::string Duration(double seconds) {
  // Infinity and NaN become 0 first, as clamping cannot repair a NaN. The clamp then keeps the
  // cast within int, where an out-of-range double would be undefined.
  const double whole = std::floor(std::isfinite(seconds) ? seconds : 0);
  return Utils::TimePrefix(static_cast<int>(std::clamp(whole, 0.0, 2147483647.0)));
}

}  // namespace

std::string FactoryRecord::Count(int64_t count) {
  if (count < 0) count = 0;
  const std::string digits = std::to_string(count);
  const std::string& group = engine::NumberFormat::Current().groupSeparator;
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A mark goes in where the digits left are a multiple of three: in 12345 that is at i = 2,
    // giving "12,345". The test on i keeps 123 from starting with a mark.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
    out += digits[i];
  }
  return out;
}

std::string FactoryRecord::Date(int64_t localTicks) {
  const engine::CivilTime t = engine::CivilFromTicks(std::max<int64_t>(localTicks, 0));
  // The clamp keeps the month's index within 0 to 11.
  return std::to_string(t.day) + " " + kMonths[std::clamp(t.month, 1, 12) - 1] + " " +
         std::to_string(t.year);
}

std::string FactoryRecord::Reached(const GameData& data, int room, const LocalOf& localOf) {
  const int64_t at = data.roomReachedAt[static_cast<size_t>(room)];
  // A stored 0 means no date was recorded, so the current room id decides the wording.
  if (at != 0) return Date(localOf(at));
  return room <= data.roomId ? "Reached" : "Not yet";
}

std::vector<FactoryRecord::Line> FactoryRecord::Lines(const GameData& data,
                                                      const LocalOf& localOf) {
  int64_t goals = 0;
  for (bool reached : data.goalsReached)
    goals += reached ? 1 : 0;
  std::vector<Line> lines = {
      {"timePlayed", Duration(data.timePlayed)},
      {"timeAwayCollected", Duration(static_cast<double>(data.timeAwayCollected))},
      {"shoesMadeByRobots", Count(data.shoesMadeByRobots)},
      {"shoesMadeByHand", Count(data.shoesMadeByHand)},
      {"shoesSold", Count(data.shoesSold)},
      {"ordersSent", Count(data.ordersSent)},
      {"bestCombo", Count(data.bestCombo)},
      {"goalsReached", Count(goals)},
  };
  for (int r = 0; r < Limits::rooms; ++r) {
    const double earned = data.cashEarned[static_cast<size_t>(r)];
    lines.push_back({"cashEarned" + std::to_string(r),
                     Utils::SufixMoney(static_cast<float>(std::isfinite(earned) ? earned : 0), r)});
    lines.push_back({"roomReachedAt" + std::to_string(r), Reached(data, r, localOf)});
  }
  return lines;
}

}  // namespace game
