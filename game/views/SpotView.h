#pragma once

namespace engine {
class Node;
}

namespace game {

// The parts of one selling spot, found by name once. A spot view is a button with the spot's
// body as its image, holding in this order: the box area (two box piles), the selling display
// (icon, amount, ring), the level-up indicator, the income pop-up (with its label), the level
// badge and the level label; then the price that unlocks it.
struct SpotView {
  engine::Node* root = nullptr;
  engine::Node* box = nullptr;
  engine::Node* pile1 = nullptr;
  engine::Node* pile2 = nullptr;
  engine::Node* selling = nullptr;
  engine::Node* icon = nullptr;
  engine::Node* amount = nullptr;
  engine::Node* ring = nullptr;
  engine::Node* indicator = nullptr;
  engine::Node* income = nullptr;
  engine::Node* incomeLabel = nullptr;
  engine::Node* badge = nullptr;
  engine::Node* level = nullptr;
  // Shown on a spot not bought yet: what it costs (its label "price").
  engine::Node* unlockPrice = nullptr;
  engine::Node* unlockPriceLabel = nullptr;

  // Throws engine::ContentError naming the part the spot's content lacks.
  static SpotView Bind(engine::Node& spot);
};

}  // namespace game
