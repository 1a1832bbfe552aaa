#pragma once

#include "engine/scene/Behaviour.h"
#include "game/rules/progression/BonusBox.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

class Blueprinter;
class StaticUI;
class WelcomeBack;

// The bonus box: from time to time a box of the best shoes shows up on the room's shelves for a
// while; tapping it opens its window, whose claim pays the batch's value at once (the game shows
// no ads: claiming is a tap).
class AdBox : public engine::Behaviour {
 public:
  int adBoxShoeId = 0;
  int adBoxShoeAmount = 0;

  const engine::NodeTemplate* adBoxPref = nullptr;
  // The current room's shelf layer that holds the box.
  engine::Node* adsContent = nullptr;
  engine::Node* adBoxWindow = nullptr;
  engine::Node* descText = nullptr;
  engine::Node* shoeIcon = nullptr;
  engine::Node* moneyText = nullptr;
  engine::Node* watchAdBtn = nullptr;
  engine::Node* adsIcons = nullptr;
  StaticUI* staticUI = nullptr;
  Blueprinter* blueprinter = nullptr;
  WelcomeBack* welcomeBack = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;

  engine::Routine BoxOnShelves();
  void ShowAdBoxWindow();
  void WatchAdBoxAd();
  void RewardAdBox();

 private:
  int Draw(BonusBox::Draw range);
  void PutBoxOnShelf();
  void RemoveBox();

  engine::Node* box_ = nullptr;
  engine::Node* notReady_ = nullptr;
};

}  // namespace game
