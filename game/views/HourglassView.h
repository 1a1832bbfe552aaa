#pragma once

namespace engine {
class Node;
}

namespace game {

// The hourglass on the heads-up bar, found by name once: the button that uses it holds the
// turning figure, the count of uses left and the countdown of a speed-up.
struct HourglassView {
  engine::Node* root = nullptr;
  engine::Node* figure = nullptr;
  engine::Node* amount = nullptr;
  engine::Node* timeleft = nullptr;

  // Throws engine::ContentError naming the part the hourglass's content lacks.
  static HourglassView Bind(engine::Node& hourglass);
};

}  // namespace game
