#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "game/controllers/station/StationCycles.h"
#include "game/controllers/station/StationLevelUp.h"
#include "game/controllers/station/StationSlots.h"
#include "game/controllers/station/StationWindow.h"
#include "game/rules/production/RobotLevelUp.h"
#include "game/state/savefile/Limits.h"
#include "game/views/RobotView.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class Blueprinter;
class SaveManager;
class ShoeSpots;
class StaticUI;

// The robots of the current room's production line: their making cycles, the shipping of their
// batches onto the conveyors, their level-ups and the robot window.
//
// A station: what it shares with the spots and the workbench (its slots and their views, their
// making cycles, the window, the level-up with its buy amount and indicators, the time away) is
// the station's parts (game/controllers/station/); this controller says what a robot does. The
// rules of a batch and a level-up are their own small classes (Batch, RobotLevelUp), which it
// calls before it drives the views.
class Robots : public engine::Behaviour {
 public:
  static constexpr int kSlots = Limits::robots;
  static constexpr int kConveyorSlots = Limits::spots;
  static constexpr int kMaxLevel = Limits::robotMaxLevel;

  SaveManager* saveManager = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  StaticUI* staticUI = nullptr;
  Blueprinter* blueprinter = nullptr;

  std::array<engine::Node*, kConveyorSlots> spotConveyors{};
  engine::Node* tierText = nullptr;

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
  // The robot window; the robot it shows is its `shown` (-1 for none).
  StationWindow& Window() { return window_; }

  void RobotSkin(int i);
  void UpdateRobotSkins();

  // Settles the time away on a return to the foreground: every robot, then every spot
  // (OfflineSettlement), then the spots' views and the welcome-back window.
  void IdleAfterPause();

  // The parts of robot `robotId`'s view, bound by name when the controller starts.
  const RobotView& View(int robotId) const { return slots_.ViewOf(robotId); }

 private:
  int Level(int robotId) const;
  void ShowUnlockedParts(const RobotView& view);
  void ShowLevel(const RobotView& view, int lvl);
  void ShowUnlockPrice(int robotId);
  void FillShoeEntry(int robotId, int shoeId, bool owned);

  StationSlots<RobotView, kSlots> slots_;
  StationCycles<kSlots> productions_;
  StationWindow window_;
  StationLevelUp<game::RobotLevelUp> levelUp_;
};

}  // namespace game
