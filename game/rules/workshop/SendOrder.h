#pragma once

namespace game {

struct GameState;

// Sending a shoe's open order: the shoes leave the handmade warehouse, the chain moves one
// step on and the customer pays twice the shoes' sell price (the assistant's skin bonus, which
// she always wears). An extra order is paid the same way, at once.
class SendOrder {
 public:
  static constexpr float kSkinBonus = 2;

  explicit SendOrder(int shoeId);

  // The cash an order of `need` shoes of this shoe brings in the state's room.
  float Reward(const GameState& state, int need) const;
  // The shoe has an open order of its chain and the warehouse holds enough for it.
  bool Check(const GameState& state) const;
  // Takes the shoes, moves the chain on and pays; returns the cash paid.
  float Apply(GameState& state) const;
  // The same for an order of `need` shoes held since it was sent (an extra order's payment).
  float Apply(GameState& state, int need) const;

 private:
  int shoeId_;
};

}  // namespace game
