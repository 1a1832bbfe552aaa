#pragma once

namespace engine {
class Node;
}

namespace game {

// Mirra's speech bubble: its text label.
struct ChatCloudView {
  engine::Node* root = nullptr;
  engine::Node* text = nullptr;

  // Throws engine::ContentError when the bubble has no text label.
  static ChatCloudView Bind(engine::Node& chatCloud);
};

}  // namespace game
