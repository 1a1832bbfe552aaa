#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "game/state/savefile/Limits.h"
#include "game/views/RobotView.h"
#include "game/views/parts/LevelUpButton.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

class Blueprinter;
class SaveManager;
class ShoeSpots;
class StaticUI;

// The robots of the current room's production line: their making cycles, the shipping of their
// batches onto the conveyors, their level-ups and the robot window.
//
// Each robot's view is bound by name once (RobotView); the rules of a batch and a level-up are
// their own small classes (Batch, RobotLevelUp), which this controller calls before it drives
// the views.
class Robots : public engine::Behaviour {
 public:
  static constexpr int kSlots = Limits::robots;
  static constexpr int kConveyorSlots = Limits::spots;
  static constexpr int kMaxLevel = Limits::robotMaxLevel;

  SaveManager* saveManager = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  StaticUI* staticUI = nullptr;
  Blueprinter* blueprinter = nullptr;

  std::array<engine::Node*, kSlots> robots{};
  std::array<engine::RoutineHandle, kSlots> productions{};
  std::array<engine::Node*, kConveyorSlots> spotConveyors{};
  int currentRobotWindowId = -1;

  engine::Node* robotWindow = nullptr;
  engine::Node* robotWindowContent = nullptr;
  const engine::NodeTemplate* makeShoePref = nullptr;
  engine::Node* robotName = nullptr;
  engine::Node* level = nullptr;
  engine::Node* tierText = nullptr;
  engine::Node* makeTime = nullptr;
  engine::Node* makeTime1 = nullptr;
  engine::Node* concurrent = nullptr;
  engine::Node* concurrent1 = nullptr;
  engine::Node* textUpgrade = nullptr;
  engine::Node* lvlUpBtn = nullptr;

  // The skins' sprite sets, in this order: set 1, 2 and 3 of Default, Violet, Stylized, Gold.
  std::vector<engine::Sprite> sprite1Default, sprite1Violet, sprite1Stylized, sprite1Gold;
  std::vector<engine::Sprite> sprite2Default, sprite2Violet, sprite2Stylized, sprite2Gold;
  std::vector<engine::Sprite> sprite3Default, sprite3Violet, sprite3Stylized, sprite3Gold;

  void Bind(engine::Binder& binder) override;
  void Start() override;
  void OnDestroy() override;

  // Settles the time away of the loaded game (OfflineSettlement), then starts the robots and
  // the spots.
  void InitializeRobots();
  engine::Routine StartShoeProduction(int robotId);
  engine::Routine ToWarehouse(int shoeId, int robotId, int amount);
  void UpdateShoeMake(int robotId);
  void MakeShoe(int robotId, int shoeId);
  void RemoveCurrentShoeSpotShoe(int robotId);
  engine::Node* GetRobot(int i) const;
  // The printer marks the robots that can make a newly printed shoe.
  void ShowNewShoeMarker(int robotId);
  int FindRobotTier(int robotId) const;
  void UnlockTier(int tier);
  void HideLockedTier(int tier);
  void UpdateRobotState(int tier, bool setActive);

  void ShowRobotWindow(int robotId);
  void RobotLevelUp(int robotId, bool free);
  void HandleLvlUpIndicators();
  void UpdateRobotWindowId(int id);

  void RobotSkin(int i);
  void UpdateRobotSkins();

  // Settles the time away on a return to the foreground: every robot, then every spot
  // (OfflineSettlement), then the spots' views and the welcome-back window.
  void IdleAfterPause();

  // The parts of robot `robotId`'s view, bound by name when the controller starts.
  const RobotView& View(int robotId) const { return views_[static_cast<size_t>(robotId)]; }

 private:
  int Level(int robotId) const;
  void ShowUnlockedParts(const RobotView& view);
  void ShowLevel(const RobotView& view, int lvl);
  void ShowUnlockPrice(int robotId);
  void ShowBuyAmountPrice(int robotId);
  void FillShoeEntry(int robotId, int shoeId, bool owned);

  std::array<RobotView, kSlots> views_{};
  // The window's level-up button: buy amount, hold to repeat, click sounds.
  LevelUpButton levelUpButton_;
};

}  // namespace game
