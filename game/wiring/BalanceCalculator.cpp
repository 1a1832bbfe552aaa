/*
 * Evaluates a balance formula by name from text arguments and returns the result as text. A static
 * table holds, for each name, the kinds of its arguments and a function to run; Calculate finds
 * the entry, parses the texts by those kinds, checks that a game state exists and, where the
 * formula reads room tables, that its room fits them, and only then runs it. A failure returns
 * false with a message in `error` and leaves `out` as it was.
 */
#include "game/wiring/BalanceCalculator.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "game/controllers/Blueprinter.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"

namespace game {

namespace {

// What an argument stands for decides how it is read and which values exist.
enum class Arg { ShoeId, SpotId, RobotId, Tier, Level, Room, Seconds, Amount };

// One parsed argument: amounts fill `amount`, every other kind fills `whole`, and the unused field
// stays zero. A formula must read the field its declared kind fills.
struct Value {
  int whole = 0;
  float amount = 0;
};

using Args = std::vector<Value>;

struct Operation {
  const char* name;
  // The count and order here are the contract for `run`, which indexes its arguments without a
  // check; ParseArgs guarantees the length.
  std::vector<Arg> args;
  // Reads the current room's tables, so the room must be one of the factory's.
  bool readsRoomTables;
  // Each formula in the room the game state is in.
  std::function<std::string(const GameState&, const Args&)> run;
};

std::string Print(int value) {
  return std::to_string(value);
}

std::string Print(float value) {
  char text[32];
  // Nine significant digits are enough to read any float back unchanged, so 0.1f prints as
  // 0.100000001. The longest such text fits well within 32 characters.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Without this overload a bool would be promoted to int and print as 1 or 0.
std::string Print(bool value) {
  return value ? "true" : "false";
}

const std::vector<Operation>& Operations() {
  using A = Arg;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Callers must pass an entry's name exactly, with matching case.
  static const std::vector<Operation> operations = {
      {"StatManager.IdleShoeAmount",
       {},
       false,
       [](const GameState& s, const Args&) {
         return Print(StatManager::IdleShoeAmount(s.idleLvl));
       }},
      {"StatManager.RoomDoorCost",
       {},
       true,
       [](const GameState& s, const Args&) {
         return Print(StatManager::RoomDoorCost(s.roomId, s.cash));
       }},
      {"StatManager.ShoeSpotLevelUpCost",
       {A::SpotId, A::Level},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::ShoeSpotLevelUpCost(s.roomId, a[0].whole, a[1].whole));
       }},
      {"StatManager.ShoeSpotSellTimePerLvl",
       {A::SpotId, A::Level},
       false,
       [](const GameState&, const Args& a) {
         return Print(StatManager::ShoeSpotSellTimePerLvl(a[0].whole, a[1].whole));
       }},
      {"StatManager.ShoeSpotBonusPercentagePerLvlPartial",
       {A::Level},
       false,
       [](const GameState&, const Args& a) {
         return Print(StatManager::ShoeSpotBonusPercentagePerLvlPartial(a[0].whole));
       }},
      {"StatManager.ShoeSpotConcurrentPerLvl",
       {A::Level},
       false,
       [](const GameState&, const Args& a) {
         return Print(StatManager::ShoeSpotConcurrentPerLvl(a[0].whole));
       }},
      {"StatManager.RobotMakeTimePerLvl",
       {A::Tier, A::Level},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::RobotMakeTimePerLvl(s.roomId, a[0].whole, a[1].whole));
       }},
      {"StatManager.RobotStatConcurrentPerLvl",
       {A::Level},
       false,
       [](const GameState&, const Args& a) {
         return Print(StatManager::RobotStatConcurrentPerLvl(a[0].whole));
       }},
      {"StatManager.ShoeSellPrice",
       {A::ShoeId},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::ShoeSellPrice(s.roomId, a[0].whole));
       }},
      {"StatManager.BlueprintUnlockCost",
       {A::ShoeId},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::BlueprintUnlockCost(s.roomId, a[0].whole));
       }},
      {"StatManager.ShoeHasOrder",
       {A::ShoeId},
       false,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::ShoeHasOrder(s.roomId, a[0].whole));
       }},
      {"StatManager.RobotLevelUpCost",
       {A::RobotId, A::Level},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::RobotLevelUpCost(s.roomId, a[0].whole, a[1].whole));
       }},
      {"StatManager.ShoeSpotOfShoe",
       {A::ShoeId},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::ShoeSpotOfShoe(s.roomId, a[0].whole));
       }},
      {"StatManager.RobotTierOfRobot",
       {A::RobotId},
       true,
       [](const GameState& s, const Args& a) {
         return Print(StatManager::RobotTierOfRobot(s.roomId, a[0].whole));
       }},
      {"ShoeSpots.ShoeSpotBonusPercentagePerLvl",
       {A::Level},
       false,
       [](const GameState&, const Args& a) {
         return Print(ShoeSpots::ShoeSpotBonusPercentagePerLvl(a[0].whole));
       }},
      {"Blueprinter.AddExtraVisualTier",
       {A::Room},
       false,
       [](const GameState&, const Args& a) {
         return Print(Blueprinter::AddExtraVisualTier(a[0].whole));
       }},
      {"Utils.SufixMoney",
       {A::Amount},
       false,
       [](const GameState& s, const Args& a) { return Utils::SufixMoney(a[0].amount, s.roomId); }},
      {"Utils.TimePrefix",
       {A::Seconds},
       false,
       [](const GameState&, const Args& a) { return Utils::TimePrefix(a[0].whole); }},
  };
  return operations;
}

// The ids that exist in some room; levels, rooms and seconds take any whole number.
bool InRange(Arg kind, int value) {
  switch (kind) {
    case Arg::ShoeId:
      return value >= 0 && value < StatManager::shoeCount;
    // Spots and tiers share one limit, so both run from 0 to tierColumns - 1.
    case Arg::SpotId:
    case Arg::Tier:
      return value >= 0 && value < StatManager::tierColumns;
    case Arg::RobotId:
      return value >= 0 && value < StatManager::MostRobotsInARoom();
    default:
      return true;
  }
}

bool ParseAmount(const std::string& text, Value& value, std::string& error) {
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  const float amount = std::strtof(text.c_str(), &end);
  // Empty text is refused apart, because strtof then stops at the terminator and the second test
  // would pass it. Text after the number fails too, as in 3x, and so does the word nan.
  if (text.empty() || *end != '\0' || std::isnan(amount)) {
    error = "not a number: " + text;
    return false;
  }
  // 1e39 is too large for a float and is caught here, as is the word inf, which parses without
  // ERANGE.
  if (errno == ERANGE || std::isinf(amount)) {
    error = "out of range: " + text;
    return false;
  }
  value.amount = amount;
  return true;
}

bool ParseWhole(Arg kind, const std::string& text, Value& value, std::string& error) {
  char* end = nullptr;
  errno = 0;
  const long whole = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') {
    // The failed text is tried as an amount only to choose the message: 2.5 gives "not a whole
    // number", abc gives "not a number".
    Value probe;
    std::string ignored;
    error = (ParseAmount(text, probe, ignored) ? "not a whole number: " : "not a number: ") + text;
    return false;
  }
  // The 32-bit bounds are tested before the cast, since long may be wider than int and 4294967296
  // would otherwise turn into 0 and pass as an id.
  if (errno == ERANGE || whole < INT32_MIN || whole > INT32_MAX ||
      !InRange(kind, static_cast<int>(whole))) {
    error = "out of range: " + text;
    return false;
  }
  value.whole = static_cast<int>(whole);
  return true;
}

bool ParseArgs(const Operation& operation, const std::vector<std::string>& texts, Args& values,
               std::string& error) {
  if (texts.size() != operation.args.size()) {
    error = std::string("wrong argument count: ") + operation.name + " takes " +
            std::to_string(operation.args.size());
    return false;
  }
  values.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Arg kind = operation.args[i];
    const bool ok = kind == Arg::Amount ? ParseAmount(texts[i], values[i], error)
                                        : ParseWhole(kind, texts[i], values[i], error);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool BalanceCalculator::Calculate(const std::string& name, const std::vector<std::string>& args,
                                  std::string& out, std::string& error) {
  for (const Operation& operation : Operations()) {
    if (name != operation.name) continue;
    Args values;
    if (!ParseArgs(operation, args, values, error)) return false;
    // Arguments are checked first, so a bad one is reported even with no game state. The state is
    // required for every formula, even those that ignore it.
    if (SaveManager::Instance == nullptr) {
      error = "no game state";
      return false;
    }
    const int room = SaveManager::Instance->roomId;
    // Formulas that don't read the tables skip this check and run whatever the room.
    if (operation.readsRoomTables && (room < 0 || room >= StatManager::roomCount)) {
      error = "room out of range: " + std::to_string(room);
      return false;
    }
    out = operation.run(*SaveManager::Instance, values);
    return true;
  }
  error = "unknown calc name: " + name;
  return false;
}

// Reads the same table as Calculate, so a new entry shows up here by itself.
std::vector<std::string> BalanceCalculator::Names() {
  std::vector<std::string> names;
  for (const Operation& operation : Operations())
    names.push_back(operation.name);
  return names;
}

}  // namespace game
