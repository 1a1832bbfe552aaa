#pragma once

#include <string>

namespace game {

struct GameState;

// What the assistant says when her long pause ends: a hint or a cheer picked by `k` (0 to 9),
// or one fixed line while a room-0 player still makes the first shoes by hand. Some picks say
// nothing when their condition does not hold: the result is empty then.
class AssistantSpeech {
 public:
  static constexpr int kPicks = 10;

  // `blueprintAffordable`: the printer's new-blueprint indicator is showing.
  static std::string RandomLine(const GameState& state, int k, bool blueprintAffordable);
};

}  // namespace game
