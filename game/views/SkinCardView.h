#pragma once

namespace engine {
class Node;
}

namespace game {

// The parts of one card of the skin window, found by name once: the card is a button holding
// the skin's picture (`image`), its selection marker (`selected`, hidden unless the card's skin
// is worn) and its bonus label (`bonus`).
struct SkinCardView {
  engine::Node* root = nullptr;
  engine::Node* image = nullptr;
  engine::Node* selected = nullptr;
  engine::Node* bonus = nullptr;

  // Throws engine::ContentError naming the part the card's content lacks.
  static SkinCardView Bind(engine::Node& card);
};

}  // namespace game
