#include "game/state/savefile/GameDataCheck.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "game/state/savefile/GameDataMembers.h"

namespace game {

namespace {

std::string Number(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

std::string Outside(std::string_view member, const std::string& at, double value,
                    const Limits::Range& range) {
  return std::string(member) + at + " is " + Number(value) + ", outside " + Number(range.low) +
         " to " + Number(range.high);
}

// The first value of a member outside its range, as a reason naming it. The reason is only
// written for a value that fails, so a good record costs no text.
struct RangeCheck {
  std::string problem;

  template <class Value>
  bool Holds(const Value& value, const Limits::Range& range, std::string& at, double& bad) {
    if constexpr (std::is_arithmetic_v<Value>) {
      bad = static_cast<double>(value);
      return range.Holds(bad);
    } else {
      for (size_t i = 0; i < value.size(); ++i) {
        if (!Holds(value[i], range, at, bad)) {
          at = "[" + std::to_string(i) + "]" + at;
          return false;
        }
      }
      return true;
    }
  }

  template <class Field>
  void operator()(const GameDataMember& member, const Field& field) {
    if constexpr (!std::is_same_v<Field, std::string>) {
      if (!problem.empty() || !member.range.Bounded()) return;
      std::string at;
      double bad = 0;
      if (!Holds(field, member.range, at, bad))
        problem = Outside(member.name, at, bad, member.range);
    }
  }
};

}  // namespace

std::string GameDataCheck::Problem(const GameData& data) {
  RangeCheck check;
  VisitGameDataMembers(data, check);
  if (!check.problem.empty()) return check.problem;
  // Each spot bought opens one idle level; the first level is there from the start.
  int highestIdle = std::max(1, data.totalSpotsUnlocked);
  if (data.idleLvl > highestIdle) {
    return "idleLvl is " + std::to_string(data.idleLvl) + ", above the " +
           std::to_string(highestIdle) + " that " + std::to_string(data.totalSpotsUnlocked) +
           " spots bought allow";
  }
  return "";
}

}  // namespace game
