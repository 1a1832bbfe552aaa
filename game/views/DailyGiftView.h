#pragma once

#include <array>

#include "game/state/savefile/Limits.h"

namespace engine {
class Node;
}

namespace game {

// The parts of the daily gift window, found by name once: the streak's day, today's gift, the
// claim button, tomorrow's gift, the week's seven marks (each with its tick for a day claimed
// and its glow for today), the dimmed backdrop and the close control.
struct DailyGiftView {
  engine::Node* root = nullptr;
  engine::Node* day = nullptr;
  engine::Node* gift = nullptr;
  engine::Node* claim = nullptr;
  engine::Node* tomorrow = nullptr;
  std::array<engine::Node*, Limits::giftStreakDays> ticks{};
  std::array<engine::Node*, Limits::giftStreakDays> glows{};

  // Throws engine::ContentError naming the part the window's content lacks.
  static DailyGiftView Bind(engine::Node& window);
};

}  // namespace game
