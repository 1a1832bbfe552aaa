#pragma once

namespace engine {
class Node;
}

namespace game {

// The parts of the welcome-back window, found by name once: the time away, the earnings, the
// robot skins' panel with its amount, the double button (its amount, icon and waiting marker),
// the continue button, the dimmed backdrop and the close control.
struct WelcomeBackView {
  engine::Node* root = nullptr;
  engine::Node* timeOffline = nullptr;
  engine::Node* cashEarned = nullptr;
  engine::Node* extraAdCash = nullptr;
  engine::Node* skinExtra = nullptr;
  engine::Node* idleProductionAmount = nullptr;
  engine::Node* adsBtn = nullptr;
  engine::Node* adsIcons = nullptr;
  engine::Node* waiting = nullptr;
  engine::Node* continueBtn = nullptr;
  engine::Node* backdrop = nullptr;
  engine::Node* close = nullptr;

  // Throws engine::ContentError naming the part the window's content lacks.
  static WelcomeBackView Bind(engine::Node& window);
};

}  // namespace game
