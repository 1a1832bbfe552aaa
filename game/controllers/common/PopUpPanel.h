#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

// Short messages in a box over the game (the game-services texts). The view holds the box
// (`box`) and the box its text (`text`); the box's appearance, how long it stays and how
// it leaves are its own animation, which plays from the start each time the box is shown.
class PopUpPanel : public engine::Behaviour {
 public:
  void Start() override;

  // Shows the message at once: one already showing is replaced and its appearance restarts.
  void PopUpMsg(const std::string& msg);
  // Shows what the game state has to tell the player about the save file, if anything, on the
  // panel of the scene that `engine` runs.
  static void ShowNotices(engine::Engine& engine);
};

}  // namespace game
