#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/state/savefile/Limits.h"
#include "game/views/BlueprintCardView.h"
#include "game/views/BlueprintUnlockWindowView.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

class Handmade;
class Robots;
class SaveManager;
class StaticUI;

// The blueprint printer: its window with one card per shoe type, the unlock button for the
// next blueprint, the window that presents a newly printed shoe, and the indicator on the
// printer that lights up while the next blueprint is affordable. A click on an unlocked card
// sets the shoe the workbench makes.
class Blueprinter : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  StaticUI* staticUI = nullptr;
  Handmade* handmade = nullptr;
  Robots* robots = nullptr;

  engine::Node* blueprintWindow = nullptr;
  engine::Node* blueprintWindowContent = nullptr;
  const engine::NodeTemplate* blueprintPref = nullptr;
  engine::Node* blueprintUnlockButton = nullptr;
  engine::Node* blueprintUnlockText = nullptr;
  engine::Node* blueprintUnlickBg = nullptr;
  engine::Node* blueprintUnlickImg = nullptr;
  engine::Node* blueprintUnlockWindow = nullptr;
  engine::Node* blueprinterObj = nullptr;
  engine::Node* tutorialHand = nullptr;
  // By shoe id: the card of each blueprint.
  std::array<BlueprintCardView, Limits::shoes> blueprints{};

  // Tier numbers count on across rooms: the offset added to a room's own tier index when shown.
  static int AddExtraVisualTier(int roomId);

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;

  void InitializeBlueprints();
  int NextShoeIdToUnlock() const;
  void UpdateUnlockBlueprintButton();
  // After every change of cash: the button, the printer's indicator and room 0's guidance.
  void HandleUnlockNewBlueprint();
  void UnlockBlueprint();
  void AddBlueprint(int blueprintId);
  void ChangeHandmadeShoe(int shoeId);

  // The order marker on a card follows the shoe's order chain.
  void ShowOrderMarker(int shoeId, bool shown);
  // The printer's new-blueprint indicator is lit.
  bool IndicatorShowing() const;
  // The robot window's locked shoe leads here.
  void ShowBlueprintWindow();

 private:
  void MarkRobotsOfTier(int tier);
  // Room 0's first blueprint is affordable: the hand and the pulse point the way.
  bool GuidingFirstPrint() const;
  void BindCardButton(int shoeId);

  engine::Node* indicator_ = nullptr;
  engine::Node* unlockPrice_ = nullptr;
  engine::Node* unlockTier_ = nullptr;
  BlueprintUnlockWindowView unlockWindow_;
};

}  // namespace game
