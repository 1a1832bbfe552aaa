#pragma once

#include "game/state/GameState.h"

namespace game {

// When the bonus box shows up on the shelves and what it offers: a batch of the best shoe type
// unlocked so far, bigger with the idle level and the room. The waits are whole real seconds
// drawn from `low` up to but not including `high`.
class BonusBox {
 public:
  struct Draw {
    int low;
    int high;
  };
  // Before every decision; a doubled welcome-back adds the second wait once.
  static constexpr Draw waitBeforeBox{40, 50};
  static constexpr Draw waitAfterDoubledEarnings{10, 20};
  // After a decision that brought no box.
  static constexpr Draw waitWithoutBox{10, 20};
  // How long a box stays on the shelves.
  static constexpr Draw boxStays{15, 30};
  // A decision draws from 0 to 99; below this a box shows up.
  static constexpr Draw decision{0, 100};
  static constexpr int showUpBelow = 50;
  // The shoes every box holds at least, before the idle level's share.
  static constexpr Draw baseAmount{30, 50};

  struct Offer {
    int shoeId = 0;
    int amount = 0;
  };

  // No box before the second selling spot is bought in the first room.
  static bool CanShowUp(const GameState& state);
  static bool ShowsUp(const GameState& state, int decisionDraw);
  // The idle level's multiplier of the batch in this room.
  static int BatchFactor(int room, int idleLvl);
  // The box for the best unlocked shoe (the one before `nextShoeIdToUnlock`, which is the count
  // of shoes when all are unlocked) with `baseDraw` shoes plus the idle level's share.
  static Offer MakeOffer(const GameState& state, int nextShoeIdToUnlock, int baseDraw);
};

}  // namespace game
