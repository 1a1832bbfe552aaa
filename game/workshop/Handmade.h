#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// The handmade workshop beside the line, with the assistant who speaks in her chat cloud.
class Handmade : public engine::Behaviour {
 public:
  engine::Node* chatCloud = nullptr;
  // Set while the sound wall is out: the workbench ignores the press meanwhile.
  bool disableHandmade = false;

  void Bind(engine::Binder& binder) override;

  // The one way any part of the game makes the assistant speak: the line replaces whatever she
  // was saying, and the cloud's appearance starts again.
  void ShowChatCloud(const std::string& text);
};

}  // namespace game
