#pragma once

namespace engine {
class Random;
}

namespace game {

struct GameState;

// The next order of a shoe's chain, or the chain's end. A chain is two orders of growing size,
// sometimes a third, extra one; when it ends a new chain may start by chance, for the same shoe
// or for the shoe below when that one gets no orders of its own.
//
// A shoe's entry of the order sizes is -1 (no order) or an index into the size table counted
// from the chain's base: base is the first order, base + 1 the second, base + 2 the extra one,
// and base + 3 is an extra order just sent.
class OrderChain {
 public:
  struct Result {
    // The shoe whose chain ended: its card's order marker goes away.
    int ended = -1;
    // The shoe whose order is now open and wants its view built, -1 for none.
    int opened = -1;
    bool extra = false;
  };

  // In 35 of 100 cases the second order is followed by an extra one, when allowed.
  static constexpr int kExtraChance = 35;
  // After an extra order a new chain follows in 20 of 100 cases, moving down in 30 of those;
  // after a chain of two in 10 of 100, moving down in 70 of those.
  static constexpr int kRestartAfterExtra = 20;
  static constexpr int kStayAfterExtra = 70;
  static constexpr int kRestartAfterTwo = 10;
  static constexpr int kStayAfterTwo = 30;

  // `giveExtraOrders` allows an extra order; the start-up rebuild does not.
  OrderChain(int shoeId, bool giveExtraOrders);

  // The size index of a chain's first order: bigger tiers and later rooms ask for more.
  static int Base(int room, int shoeId);
  // Whether `entry` is one a chain of the shoe holds: -1, or its first, second or extra order.
  static bool InChain(int room, int shoeId, int entry);
  // The open order's size (0 when the shoe has none).
  static int Need(const GameState& state, int shoeId);
  static bool HasOpenOrder(const GameState& state, int shoeId);
  static bool IsExtra(const GameState& state, int shoeId);
  // How far along its chain the shoe's open order is: 0/2, 1/2 or 2/3.
  static int Step(const GameState& state, int shoeId);

  // Opens the next order, or ends the chain and maybe starts the next one.
  Result Apply(GameState& state, engine::Random& random) const;

 private:
  Result End(GameState& state, engine::Random& random, int restartChance, int stayBelow) const;

  int shoeId_;
  bool giveExtraOrders_;
};

}  // namespace game
