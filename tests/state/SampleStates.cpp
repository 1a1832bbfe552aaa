/*
 * Builds complete saved-state records in memory for the save tests, from a fresh start through a
 * far-advanced game to values at the limits of their types. The two played states are written
 * field by field, while the two extreme ones come from a shared filler that sets both records
 * uniformly and then have chosen fields overwritten, so those overrides must come last. The list
 * of named states gathers all four and adds copies of the late game that differ in cash alone.
 * Nothing here is random or read from a clock, so repeated calls give equal states.
 */
#include "tests/state/SampleStates.h"

#include <cstring>
#include <limits>

#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/LastDate.h"

namespace game::samples {

namespace {

// 2024-03-10 14:30:00 UTC.
constexpr int64_t kSavedAt = 638456598000000000;

// Copies the bit pattern instead of converting the number, which is how a NaN with chosen payload
// bits can be made; a cast of 0x7fc12345 would give roughly 2.1 billion.
float FromBits(uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double DoubleFromBits(uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

GameData NewPlayer() {
  GameData data;
  data.lastDate = LastDate::Format(kSavedAt);
  data.unlockedShoes[0] = true;
  // The fill has to come before slot 0 is set, or it would wipe out the one order the player
  // starts with. The same holds for the robot and spot arrays below.
  data.handmadeOrdersAmountTier.fill(-1);
  data.handmadeOrdersAmountTier[0] = 0;
  data.handmadeLevel = 1;
  data.robotLevels[0] = 1;
  data.robotActiveShoeId.fill(-1);
  data.robotActiveShoeId[0] = 0;
  data.shoeSpotLevels[0] = 1;
  data.shoeSpotActiveShoeId.fill(-1);
  data.shoeSpotActiveShoeId[0] = 0;
  data.shoeSpotsWarehouseAmounts[0][0] = 5;
  data.idleLvl = 1;
  data.newPlayer = true;
  data.highestDate = kSavedAt + 36'000'000'000;
  return data;
}

GameData LateGame() {
  GameData data;
  data.lastDate = LastDate::Format(kSavedAt + 123'456'789);
  data.cash = 8.5e12f;
  data.roomId = 6;
  data.nextRoomUnlocked = true;
  for (int shoe = 0; shoe < GameData::shoeCount; ++shoe) {
    // Shoes 0 to 20 are unlocked, and the active ids below stay in that range: robot 23 gets 23 %
    // 21 = 2 and spot 7 gets 14. Entries past the bought ones hold level 0 and id -1.
    data.unlockedShoes[shoe] = shoe < 21;
    data.handmadeShoeAmounts[shoe] = (shoe * 7) % 13;
    data.handmadeOrdersAmountTier[shoe] = shoe < 21 ? shoe % 6 : -1;
  }
  data.handmadeActiveId = 20;
  data.handmadeLevel = 14;
  data.handmadeExp = 4321;
  for (int robot = 0; robot < GameData::robotCount; ++robot) {
    data.robotLevels[robot] = robot < 24 ? 30 - robot : 0;
    data.robotActiveShoeId[robot] = robot < 24 ? robot % 21 : -1;
  }
  for (int spot = 0; spot < GameData::spotCount; ++spot) {
    data.shoeSpotLevels[spot] = spot < 8 ? 50 - 3 * spot : 0;
    data.shoeSpotActiveShoeId[spot] = spot < 8 ? 2 * spot : -1;
    for (int shoe = 0; shoe < GameData::shoeCount; ++shoe) {
      // Encodes both indexes, so spot 3 with shoe 4 holds 3004 and a mix-up of rows and columns
      // shows.
      data.shoeSpotsWarehouseAmounts[spot][shoe] = spot * 1000 + shoe;
    }
  }
  data.idleLvl = 41;
  data.totalSpotsUnlocked = 55;
  data.highestDate = kSavedAt + 987'654'321;
  data.spotSelectedSkin = 3;
  data.robotSelectedSkin = 2;
  data.hourglassAmount = 17;
  // The factory's record, the goals and the gift, far into the game.
  data.timePlayed = 98765.4375;
  data.timeAwayCollected = 3'456'789;
  // Too large for 32 bits, so a reader or writer that narrows this count changes it.
  data.shoesMadeByRobots = 12'345'678'901;
  data.shoesMadeByHand = 54'321;
  data.shoesSold = 12'345'000'002;
  for (int room = 0; room < Limits::rooms; ++room) {
    // Room 3 earns 6e12 and room 4 jumps to 7.5e32, far beyond any 64-bit integer. Rooms after 6
    // stay at 0, in step with their arrival times.
    data.cashEarned[room] = room <= 6 ? 1.5e12 * (room + 1) * (room >= 4 ? 1e20 : 1) : 0;
    data.roomReachedAt[room] = room <= 6 ? kSavedAt - (7 - room) * 864'000'000'000 : 0;
  }
  data.ordersSent = 4'242;
  data.extraOrdersSent = 311;
  data.bestCombo = 9;
  data.perfectHits = 7'070;
  data.blueprintsPrinted = 160;
  data.hourglassesUsed = 58;
  data.boxesClaimed = 93;
  data.spotSkinsWorn = {true, false, true, true};
  data.robotSkinsWorn = {true, true, true, false};
  for (int goal = 0; goal < Limits::goals; ++goal) {
    data.goalsReached[goal] = goal < 31;
    // Claimed goals are a subset of the reached ones: goal 5 and goals 27 to 30 are reached but
    // still unclaimed.
    data.goalsClaimed[goal] = goal < 27 && goal != 5;
  }
  // Integer division drops the time of day, so this is the day after the one kSavedAt falls in.
  data.dailyGiftDay = static_cast<int>(kSavedAt / LastDate::kTicksPerDay) + 1;
  data.dailyGiftStreak = 4;
  data.dailyGiftClaimedAt = kSavedAt - 3'600'000'000;
  return data;
}

namespace {

// Every member added since the first record set by its type: numbers to `number`, `wide` or
// `real`, flags to `flag`.
struct FillAdded {
  int number;
  int64_t wide;
  double real;
  bool flag;

  template <class Field>
  void Set(Field& field) const {
    if constexpr (std::is_same_v<Field, int>) {
      field = number;
    } else if constexpr (std::is_same_v<Field, int64_t>) {
      field = wide;
    } else if constexpr (std::is_same_v<Field, double>) {
      field = real;
    } else if constexpr (std::is_same_v<Field, bool>) {
      field = flag;
    } else if constexpr (!std::is_same_v<Field, std::string> && !std::is_same_v<Field, float>) {
      // What remains is taken to be an array and is walked element by element, nested ones too. A
      // new scalar type needs its own branch above, or this loop will not compile.
      for (auto& element : field)
        Set(element);
    }
  }
  template <class Field>
  void operator()(const GameDataMember& member, Field& field) const {
    // The record is tested at run time, so Set is still compiled for the first record's fields;
    // that is why it must accept strings and floats, which it leaves alone.
    if (member.record == SavedRecord::kMoreGameData) Set(field);
  }
};

// Every number of the record set to one value, every flag to one value.
GameData Filled(int number, bool flag, int64_t highestDate, double real) {
  GameData data;
  // Covers the second record only; the first is filled by hand below, apart from lastDate and
  // cash, which the callers set.
  VisitGameDataMembers(data, FillAdded{number, highestDate, real, flag});
  data.roomId = data.handmadeActiveId = data.handmadeLevel = data.handmadeExp = number;
  data.idleLvl = data.totalSpotsUnlocked = data.hourglassAmount = number;
  data.spotSelectedSkin = data.robotSelectedSkin = number;
  data.handmadeShoeAmounts.fill(number);
  data.handmadeOrdersAmountTier.fill(number);
  data.robotLevels.fill(number);
  data.robotActiveShoeId.fill(number);
  data.shoeSpotLevels.fill(number);
  data.shoeSpotActiveShoeId.fill(number);
  for (auto& row : data.shoeSpotsWarehouseAmounts)
    row.fill(number);
  data.unlockedShoes.fill(flag);
  data.nextRoomUnlocked = data.newPlayer = data.cheater = flag;
  data.highestDate = highestDate;
  return data;
}

}  // namespace

GameData HighExtremes() {
  GameData data = Filled(std::numeric_limits<int>::max(), true, std::numeric_limits<int64_t>::max(),
                         std::numeric_limits<double>::max());
  // A NaN is unequal even to itself, so a round trip of this state has to be compared by bytes or
  // text, not with ==.
  data.timePlayed = DoubleFromBits(0x7ff80000deadbeef);  // a NaN with a payload
  data.lastDate = LastDate::Format(LastDate::kMaxTicks);
  data.cash = FromBits(0x7fc12345);  // a NaN with a payload
  return data;
}

GameData LowExtremes() {
  GameData data =
      Filled(std::numeric_limits<int>::min(), false, std::numeric_limits<int64_t>::min(),
             -std::numeric_limits<double>::infinity());
  // Equal to 0.0 under ==, so only the sign bit tells whether it was kept.
  data.cashEarned[3] = -0.0;
  data.lastDate = LastDate::Format(0);  // "-9223372036854775808"
  data.cash = -std::numeric_limits<float>::infinity();
  data.robotActiveShoeId.fill(-1);
  return data;
}

GameData Playable(GameData data) {
  StatePromises::Repair(data);
  return data;
}

GameData FirstRecordOnly(GameData data) {
  VisitGameDataMembers(data, [](const GameDataMember& member, auto& field) {
    // Empty braces give 0, false or an array of those, whatever the field's type.
    if (member.record == SavedRecord::kMoreGameData) field = {};
  });
  return data;
}

std::vector<Named> All() {
  std::vector<Named> states = {{"new player", NewPlayer()},
                               {"late game in room 6", LateGame()},
                               {"high extremes", HighExtremes()},
                               {"low extremes", LowExtremes()}};
  struct EdgeCash {
    const char* name;
    float cash;
  };
  const EdgeCash edges[] = {
      {"positive infinity cash", std::numeric_limits<float>::infinity()},
      {"negative cash", -1234.5f},
      {"negative zero cash", -0.0f},
      {"smallest subnormal cash", std::numeric_limits<float>::denorm_min()},
      {"largest cash", std::numeric_limits<float>::max()},
  };
  for (const EdgeCash& edge : edges) {
    // Starts from a fresh late game each time, so no edge value carries over into the next state.
    GameData data = LateGame();
    data.cash = edge.cash;
    states.push_back({edge.name, data});
  }
  return states;
}

}  // namespace game::samples
