#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "game/state/savefile/Limits.h"

namespace game {

// One room of the factory, as the balance rules read it: a row of game/rules/balance/rooms.json,
// which the build turns into the rows of RoomRowData.h (cmake/RoomRows.cmake) and the content
// generators under tools/ lay out and draw. Columns past a room's tiers, robots or slots keep
// the empty values below, which match no id.
struct RoomRow {
  // A robot's price basis: the purchase basis of one of the room's spots, divided or multiplied.
  struct RobotCost {
    int spot = -1;  // -1: the room has no such robot
    bool divide = false;
    float factor = 0;
  };
  // A plateau slot: the id whose price jumps and its multiplier.
  struct Plateau {
    int id = -1;
    int multiplier = 0;
  };
  // The bonus box's batch factor at one idle level.
  struct IdleLevelFactor {
    int idleLevel = -1;
    int factor = 0;
  };

  // Highest shoe id sold by each spot (tier), and highest robot id of each tier.
  std::array<int, Limits::tiers> shoeTiers{};
  std::array<int, Limits::tiers> robotTiers{};
  std::array<float, Limits::shoes> shoeSell{};
  std::array<float, Limits::tiers> spotCost{};
  std::array<RobotCost, Limits::robots> robotCost{};
  std::array<float, Limits::tiers> robotMakeTimeStart{};
  std::array<float, Limits::tiers> robotMakeTimeEnd{};
  std::array<Plateau, 10> plateauShoes{};
  std::array<Plateau, 5> plateauUnlockSpots{};
  std::array<int, 4> plateauUnlockRobots{-1, -1, -1, -1};
  // The blueprint price factor of each band of shoe ids (0-5, 6-11, 12-17, 18-23, 24-28).
  std::array<int, 5> blueprintUnlockExtraShoes{};
  std::array<int, 9> shoeIdsWithoutOrder{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  float doorCost = 0;
  // The door's price is the table's entry or all the cash above it, whichever is more.
  bool doorTakesAllCash = false;
  // Added to a tier's place in the room, so the shown tier numbers count on across rooms.
  int shownTierOffset = 0;
  std::array<IdleLevelFactor, 4> bonusBoxBatchByIdleLevel{};
  int bonusBoxBatchOtherwise = 1;
  // A room of the second round: its money reads in the second notation and its costs and prices
  // carry these factors, which the rooms of the first round do without.
  bool upper = false;
  float costFactor = 1;
  float blueprintFactor = 1;
  int salePriceChange = 0;  // percent
  // How many tiers (spots) and robots the room has.
  int tiers = 0;
  int robots = 0;

  // A row's ids in a table of Slots (a std::array of int), the slots past them left at -1.
  template <typename Slots>
  static constexpr Slots IdSlots(std::initializer_list<int> ids) {
    Slots slots{};
    slots.fill(-1);
    std::size_t slot = 0;
    for (int id : ids)
      slots[slot++] = id;
    return slots;
  }
};

}  // namespace game
