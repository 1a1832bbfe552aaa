#pragma once

namespace engine {
class Node;
}

namespace game {

// One card of the printer's window, found by name: the shoe's icon (also the card's button),
// the tier label, the lock, the selected marker and the order marker.
struct BlueprintCardView {
  engine::Node* root = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* tier = nullptr;
  engine::Node* lock = nullptr;
  engine::Node* selected = nullptr;
  engine::Node* orderMarker = nullptr;

  // Throws engine::ContentError naming the part the card's content lacks.
  static BlueprintCardView Bind(engine::Node& card);
};

}  // namespace game
