#pragma once

#include <cstdint>

namespace game {

struct GameState;

// The handmade warehouse as a whole: its total and the box piles beside the workbench that
// grow with it.
struct HandmadeStock {
  // More than this many shoes show the first pile, more than the second's the second too.
  static constexpr int kFirstPileAbove = 30;
  static constexpr int kSecondPileAbove = 200;

  // Taken wide: 29 counts near their ceiling sum past an int.
  static int64_t Total(const GameState& state);
  static bool FirstPile(const GameState& state);
  static bool SecondPile(const GameState& state);
};

}  // namespace game
