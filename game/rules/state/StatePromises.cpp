#include "game/rules/state/StatePromises.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "game/rules/balance/StatManager.h"
#include "game/rules/progression/DoorTrack.h"
#include "game/rules/progression/Skins.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/state/savefile/GameDataMembers.h"
#include "game/state/savefile/LastDate.h"

namespace game {

namespace {

using Fix = StatePromises::Fix;

// Whole numbers in full, others as the driver prints floats.
std::string Number(double value) {
  char text[48];
  bool whole = std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e18;
  std::snprintf(text, sizeof text, whole ? "%.0f" : "%.9g", value);
  return text;
}

std::string At(int index) {
  return "[" + std::to_string(index) + "]";
}

// What the player reads for a value of each member put back into its range.
const char* ToldOf(std::string_view member) {
  struct Words {
    std::string_view member;
    const char* told;
  };
  static constexpr Words kWords[] = {
      {"cash", "the cash"},
      {"roomId", "the room"},
      {"handmadeShoeAmounts", "the handmade shoes in store"},
      {"handmadeOrdersAmounts", "orders outside their chains (those chains ended)"},
      {"handmadeActiveId", "the shoe made by hand"},
      {"handmadeLevel", "the handmade level"},
      {"handmadeExp", "the handmade experience"},
      {"robotLevels", "robot levels"},
      {"robotActiveShoeId", "the shoes robots make"},
      {"shoeSpotLevels", "spot levels"},
      {"shoeSpotActiveShoeId", "the shoes spots sell"},
      {"shoeSpotsWarehouseAmounts", "the stock at the spots"},
      {"idleLvl", "the idle level"},
      {"totalSpotsUnlocked", "the count of spots bought"},
      {"spotSelectedSkin", "the spot skin (back to Default)"},
      {"robotSelectedSkin", "the robot skin (back to Default)"},
      {"hourglassAmount", "the hourglass uses"},
  };
  for (const Words& words : kWords) {
    if (words.member == member) return words.told;
  }
  return "other saved values";
}

// Members whose values outside their range mean none or the first: a skin that names none is
// the Default, a shoe that is no shoe is none, an order outside the table none. They go back to
// the low end of their range; every other value to the nearer end.
bool BackToTheLowEnd(std::string_view member) {
  return member == "spotSelectedSkin" || member == "robotSelectedSkin" ||
         member == "robotActiveShoeId" || member == "shoeSpotActiveShoeId" ||
         member == "handmadeOrdersAmounts" || member == "handmadeActiveId";
}

// A member's range as the promises keep it: a count stops at the ceiling, not at the int's end.
Limits::Range KeptRange(const GameDataMember& member) {
  const Limits::Range& range = member.range;
  if (range.low == Limits::count.low && range.high == Limits::count.high) {
    return {0, static_cast<double>(CountLimits::ceiling)};
  }
  return range;
}

// Every number of every member within its range.
struct RangeKeeper {
  std::vector<Fix>& fixes;

  template <class Value>
  void Keep(Value& value, const GameDataMember& member, const Limits::Range& range,
            const std::string& at) {
    if constexpr (std::is_arithmetic_v<Value>) {
      const double number = static_cast<double>(value);
      if (range.Holds(number)) return;
      double kept = range.low;
      if (!BackToTheLowEnd(member.name) && number > range.high) kept = range.high;
      fixes.push_back({std::string(member.name) + at + " is " + Number(number) + ", outside " +
                           Number(range.low) + " to " + Number(range.high),
                       ToldOf(member.name)});
      value = static_cast<Value>(kept);
    } else {
      for (size_t i = 0; i < value.size(); ++i)
        Keep(value[i], member, range, at + At(static_cast<int>(i)));
    }
  }

  template <class Field>
  void operator()(const GameDataMember& member, Field& field) {
    if constexpr (!std::is_same_v<Field, std::string>) {
      if (!member.range.Bounded()) return;
      Keep(field, member, KeptRange(member), "");
    }
  }
};

struct ShoeRange {
  int first = 0;
  int last = -1;
  bool Holds(int shoeId) const { return shoeId >= first && shoeId <= last; }
};

// The shoes a spot of the room sells (and its tier's robots make).
ShoeRange ShoesOfSpot(int room, int spotId) {
  const auto& tiers = StatManager::shoeTiers[room];
  return {spotId == 0 ? 0 : tiers[spotId - 1] + 1, tiers[spotId]};
}

// The relations between values, once every value is within its range.
class RelationKeeper {
 public:
  RelationKeeper(GameData& data, std::vector<Fix>& fixes)
      : d_(data), fixes_(fixes), room_(data.roomId) {}

  void KeepAll() {
    Dates();
    Starts();
    TheRoomsLine();
    Spots();
    Robots();
    Orders();
    Workshop();
    IdleLevel();
    Goals();
    DoorSavings();
    DailyGift();
    if (room_ == Limits::rooms - 1 && d_.nextRoomUnlocked) {
      Made("nextRoomUnlocked is true in the last room, which has no door to buy",
           "the door of the last room");
      d_.nextRoomUnlocked = false;
    }
  }

 private:
  void Made(std::string reason, const char* told) { fixes_.push_back({std::move(reason), told}); }

  void Dates() {
    if (!d_.lastDate.empty() && !LastDate::Parse(d_.lastDate)) {
      Made("lastDate \"" + d_.lastDate + "\" is not a saved date", "the date of the last save");
      d_.lastDate.clear();
    }
    const int64_t held = std::clamp<int64_t>(d_.highestDate, 0, LastDate::kMaxTicks);
    if (held != d_.highestDate) {
      Made("highestDate is " + std::to_string(d_.highestDate) +
               ", outside the dates of years 1 "
               "to 9999",
           "the date of the latest start");
      d_.highestDate = held;
    }
  }

  // Every game starts with the first shoe printed, the handmade level and the idle level at 1.
  void Starts() {
    if (!d_.unlockedShoes[0]) {
      Made("unlockedShoes[0] is false, though every room starts with it",
           "the first shoe's blueprint");
      d_.unlockedShoes[0] = true;
    }
    if (d_.handmadeLevel < 1) {
      Made("handmadeLevel is " + std::to_string(d_.handmadeLevel) + ", below the first",
           "the handmade level");
      d_.handmadeLevel = 1;
    }
    if (d_.idleLvl < 1) {
      Made("idleLvl is " + std::to_string(d_.idleLvl) + ", below the first", "the idle level");
      d_.idleLvl = 1;
    }
  }

  // Rows past the room's last robot and spot hold nothing; the first spot is always bought.
  void TheRoomsLine() {
    const int robots = OfflineSettlement::RobotCount(d_);
    for (int r = robots; r < Limits::robots; ++r) {
      if (d_.robotLevels[r] == 0 && d_.robotActiveShoeId[r] == -1) continue;
      Made("robot " + std::to_string(r) + " is past the " + std::to_string(robots) +
               " robots of room " + std::to_string(room_),
           "robots and spots the room does not have");
      d_.robotLevels[r] = 0;
      d_.robotActiveShoeId[r] = -1;
    }
    const int spots = OfflineSettlement::SpotCount(d_);
    for (int s = spots; s < Limits::spots; ++s) {
      const auto& row = d_.shoeSpotsWarehouseAmounts[s];
      bool empty = std::all_of(row.begin(), row.end(), [](int count) { return count == 0; });
      if (d_.shoeSpotLevels[s] == 0 && d_.shoeSpotActiveShoeId[s] == -1 && empty) continue;
      Made("spot " + std::to_string(s) + " is past the " + std::to_string(spots) +
               " spots of room " + std::to_string(room_),
           "robots and spots the room does not have");
      d_.shoeSpotLevels[s] = 0;
      d_.shoeSpotActiveShoeId[s] = -1;
      d_.shoeSpotsWarehouseAmounts[s].fill(0);
    }
    if (d_.shoeSpotLevels[0] == 0) {
      Made("shoeSpotLevels[0] is 0, though every room starts with its first spot bought",
           "the room's first spot (bought again)");
      d_.shoeSpotLevels[0] = 1;
    }
  }

  void Robots() {
    const int robots = OfflineSettlement::RobotCount(d_);
    for (int r = 0; r < robots; ++r) {
      const int tier = StatManager::RobotTierOfRobot(room_, r);
      const int level = d_.robotLevels[r];
      int& shoe = d_.robotActiveShoeId[r];
      if (shoe == -1) continue;
      const char* wrong = nullptr;
      if (level == 0) {
        wrong = "at a robot not bought";
      } else if (!ShoesOfSpot(room_, tier).Holds(shoe)) {
        wrong = "outside the robot's tier";
      } else if (!d_.unlockedShoes[shoe]) {
        wrong = "not printed yet";
      }
      if (!wrong) continue;
      Made("robotActiveShoeId[" + std::to_string(r) + "] is " + std::to_string(shoe) + ", " + wrong,
           "the shoes robots make");
      shoe = -1;
    }
  }

  void Spots() {
    const int spots = OfflineSettlement::SpotCount(d_);
    int bought = 0;
    for (int s = 0; s < spots; ++s) {
      auto& row = d_.shoeSpotsWarehouseAmounts[s];
      int& shoe = d_.shoeSpotActiveShoeId[s];
      if (d_.shoeSpotLevels[s] == 0 && TierHasARobot(s)) {
        // A tier's robots are on the floor only once its spot is bought: it was, and its level
        // is what was lost.
        Made("shoeSpotLevels[" + std::to_string(s) + "] is 0, though robots of its tier are bought",
             "spots whose robots were bought (bought again)");
        d_.shoeSpotLevels[s] = 1;
      }
      if (d_.shoeSpotLevels[s] == 0) {
        // A spot not bought sells nothing and nothing reaches it.
        bool empty = std::all_of(row.begin(), row.end(), [](int count) { return count == 0; });
        if (!empty || shoe != -1) {
          Made("spot " + std::to_string(s) + " is not bought but holds stock or sells a shoe",
               "stock at spots not bought yet (removed)");
          row.fill(0);
          shoe = -1;
        }
        continue;
      }
      if (s > 0) ++bought;
      const ShoeRange own = ShoesOfSpot(room_, s);
      if (shoe != -1 && !own.Holds(shoe)) {
        Made("shoeSpotActiveShoeId[" + std::to_string(s) + "] is " + std::to_string(shoe) +
                 ", a shoe the spot does not sell",
             "the shoes spots sell");
        shoe = -1;
      }
      for (int id = 0; id < Limits::shoes; ++id) {
        if (row[id] == 0 || own.Holds(id)) continue;
        Made("shoeSpotsWarehouseAmounts[" + std::to_string(s) + "][" + std::to_string(id) +
                 "] is " + std::to_string(row[id]) + ", a shoe the spot does not sell",
             "stock of shoes a spot does not sell (removed)");
        row[id] = 0;
      }
    }
    // Every spot of the room but the first was bought from nothing, and counted then.
    if (d_.totalSpotsUnlocked < bought) {
      Made("totalSpotsUnlocked is " + std::to_string(d_.totalSpotsUnlocked) + ", fewer than the " +
               std::to_string(bought) + " spots bought in this room",
           "the count of spots bought");
      d_.totalSpotsUnlocked = bought;
    }
  }

  bool TierHasARobot(int tier) const {
    const int robots = OfflineSettlement::RobotCount(d_);
    for (int r = 0; r < robots; ++r) {
      if (StatManager::RobotTierOfRobot(room_, r) == tier && d_.robotLevels[r] > 0) return true;
    }
    return false;
  }

  void Orders() {
    for (int id = 0; id < Limits::shoes; ++id) {
      int& entry = d_.handmadeOrdersAmountTier[id];
      if (OrderChain::InChain(room_, id, entry)) continue;
      Made("handmadeOrdersAmounts[" + std::to_string(id) + "] is " + std::to_string(entry) +
               ", outside the chain of " + std::to_string(OrderChain::Base(room_, id)) + " to " +
               std::to_string(OrderChain::Base(room_, id) + 2),
           "orders outside their chains (those chains ended)");
      entry = -1;
    }
  }

  void Workshop() {
    if (!d_.unlockedShoes[d_.handmadeActiveId]) {
      Made("handmadeActiveId is " + std::to_string(d_.handmadeActiveId) + ", not printed yet",
           "the shoe made by hand");
      d_.handmadeActiveId = 0;
    }
    // Reaching a level starts its experience from nothing; the top level gains none.
    if (d_.handmadeLevel < Limits::handmadeMaxLevel) {
      const int needed = StatManager::handmadeExpPerLvl[d_.handmadeLevel + 1];
      if (d_.handmadeExp >= needed) {
        Made("handmadeExp is " + std::to_string(d_.handmadeExp) + ", though level " +
                 std::to_string(d_.handmadeLevel + 1) + " comes at " + std::to_string(needed),
             "the handmade experience");
        d_.handmadeExp = needed - 1;
      }
    }
  }

  // Each spot bought opens one idle level; the first level is there from the start.
  void IdleLevel() {
    const int highest = std::max(1, d_.totalSpotsUnlocked);
    if (d_.idleLvl <= highest) return;
    Made("idleLvl is " + std::to_string(d_.idleLvl) + ", above the " + std::to_string(highest) +
             " that " + std::to_string(d_.totalSpotsUnlocked) + " spots bought allow",
         "the idle level (lowered to the spots bought)");
    d_.idleLvl = highest;
  }

  // A goal's reward is claimed only once it is reached.
  void Goals() {
    for (int goal = 0; goal < Limits::goals; ++goal) {
      const size_t at = static_cast<size_t>(goal);
      if (!d_.goalsClaimed[at] || d_.goalsReached[at]) continue;
      Made("goalsClaimed[" + std::to_string(goal) + "] is true, though the goal is not reached",
           "goals claimed before they were reached (reached now)");
      d_.goalsReached[at] = true;
    }
  }

  // The savings track has the room's steps at most (none in the last room), and a step is
  // claimed only once it is reached: one claimed stays claimed, so it is reached too.
  void DoorSavings() {
    const int count = DoorTrack::Count(room_);
    const char* told = "the savings for the door";
    for (int* steps : {&d_.doorStepReached, &d_.doorStepClaimed}) {
      if (*steps <= count) continue;
      Made(std::string(steps == &d_.doorStepReached ? "doorStepReached" : "doorStepClaimed") +
               " is " + std::to_string(*steps) + ", above the " + std::to_string(count) +
               " steps of room " + std::to_string(room_) + "'s door",
           told);
      *steps = count;
    }
    if (d_.doorStepClaimed <= d_.doorStepReached) return;
    Made("doorStepClaimed is " + std::to_string(d_.doorStepClaimed) + ", above the " +
             std::to_string(d_.doorStepReached) + " steps reached",
         "steps of savings claimed before they were reached (reached now)");
    d_.doorStepReached = d_.doorStepClaimed;
  }

  // A daily gift claimed is a whole record: its local day, its day of the streak and its true
  // moment, the day within a day of the moment's (no zone is more than 14 hours off UTC).
  void DailyGift() {
    const char* told = "the daily gift's last claim";
    if (d_.dailyGiftClaimedAt == 0) {
      if (d_.dailyGiftDay == 0 && d_.dailyGiftStreak == 0) return;
      if (d_.dailyGiftDay == 0) {
        Made("dailyGiftStreak is " + std::to_string(d_.dailyGiftStreak) + " with no day claimed",
             told);
        d_.dailyGiftStreak = 0;
        return;
      }
      // Placed at the start of its day, the nearest moment a claim of that day could have had.
      Made("dailyGiftDay is " + std::to_string(d_.dailyGiftDay) + " with no moment claimed", told);
      d_.dailyGiftClaimedAt = int64_t{d_.dailyGiftDay - 1} * LastDate::kTicksPerDay;
    }
    const int utcDay = static_cast<int>(d_.dailyGiftClaimedAt / LastDate::kTicksPerDay) + 1;
    if (d_.dailyGiftDay < utcDay - 1 || d_.dailyGiftDay > utcDay + 1) {
      Made("dailyGiftDay is " + std::to_string(d_.dailyGiftDay) + ", not the day of its moment " +
               std::to_string(d_.dailyGiftClaimedAt),
           told);
      d_.dailyGiftDay = utcDay;
    }
    if (d_.dailyGiftStreak == 0) {
      Made("dailyGiftStreak is 0 for a gift claimed", told);
      d_.dailyGiftStreak = 1;
    }
  }

  GameData& d_;
  std::vector<Fix>& fixes_;
  int room_;
};

}  // namespace

std::vector<Fix> StatePromises::Repair(GameData& data) {
  std::vector<Fix> fixes;
  VisitGameDataMembers(data, RangeKeeper{fixes});
  RelationKeeper(data, fixes).KeepAll();
  return fixes;
}

std::string StatePromises::Broken(const GameData& data) {
  GameData copy = data;
  std::vector<Fix> fixes = Repair(copy);
  return fixes.empty() ? std::string() : fixes.front().reason;
}

std::string StatePromises::Broken(const GameState& state) {
  std::string broken = Broken(static_cast<const GameData&>(state));
  if (!broken.empty()) return broken;
  if (!std::isfinite(state.moneyPerMin) || state.moneyPerMin < 0) {
    return "moneyPerMin is " + Number(state.moneyPerMin) + ", not a finite amount";
  }
  if (state.spotSkinBonusTotal < 0 || state.spotSkinBonusTotal > Skins::SpotBonusCap()) {
    return "spotSkinBonusTotal is " + std::to_string(state.spotSkinBonusTotal) + ", outside 0 to " +
           std::to_string(Skins::SpotBonusCap());
  }
  if (state.robotSkinBonusTotal < 0 || state.robotSkinBonusTotal > Skins::RobotBonusCap()) {
    return "robotSkinBonusTotal is " + std::to_string(state.robotSkinBonusTotal) +
           ", outside 0 to " + std::to_string(Skins::RobotBonusCap());
  }
  return "";
}

std::string StatePromises::Told(const std::vector<Fix>& fixes) {
  std::vector<std::string> kinds;
  for (const Fix& fix : fixes) {
    if (std::find(kinds.begin(), kinds.end(), fix.told) == kinds.end()) kinds.push_back(fix.told);
  }
  std::string text;
  for (const std::string& kind : kinds)
    text += (text.empty() ? "" : "; ") + kind;
  return text;
}

}  // namespace game
