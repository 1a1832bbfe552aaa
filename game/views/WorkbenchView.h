#pragma once

namespace engine {
class Node;
}

namespace game {

// The parts of the workbench, found by name once: Mirra (the figure that takes the press), the
// icon of the shoe being made, the level panel (level label, experience bar, its effect), the
// experience-gain label, and the timing track with its target circle, marker and hit effect.
struct WorkbenchView {
  engine::Node* root = nullptr;
  engine::Node* assistant = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* level = nullptr;
  engine::Node* expBar = nullptr;
  engine::Node* levelEffect = nullptr;
  engine::Node* expGain = nullptr;
  engine::Node* target = nullptr;
  engine::Node* marker = nullptr;
  engine::Node* hitEffect = nullptr;

  // Throws engine::ContentError naming the part the workbench's content lacks.
  static WorkbenchView Bind(engine::Node& handmade);
};

}  // namespace game
