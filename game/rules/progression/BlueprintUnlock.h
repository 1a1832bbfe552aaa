#pragma once

namespace game {

struct GameState;

// Printing the next blueprint: shoe types are bought one at a time, in id order, at the price
// of the lowest locked one.
class BlueprintUnlock {
 public:
  // The robot ids of one tier of a room, first to last.
  struct RobotRange {
    int first = 0;
    int last = 0;
  };

  // The lowest locked shoe id, or the shoe count when every blueprint is printed.
  static int NextShoeIdToUnlock(const GameState& state);
  static bool AllUnlocked(const GameState& state);
  // The tier a shoe is sold in (0 when no tier holds it, which no shoe id reaches).
  static int TierIndex(int room, int shoeId);
  // Tiers count on across rooms: room 1's first tier reads 7.
  static int ShownTier(int room, int shoeId);
  static RobotRange RobotsOfTier(int room, int tier);

  // The price of the next blueprint; only asked for while one is left.
  float Cost(const GameState& state) const;
  // A blueprint is left and the cash pays for it.
  bool Check(const GameState& state) const;
  // Pays and unlocks the next shoe; returns its id.
  int Apply(GameState& state) const;
};

}  // namespace game
