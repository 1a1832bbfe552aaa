#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

class SaveManager;
class ShoeSpots;
class StaticUI;

// The robots of the current room's production line: their making cycles, the shipping of their
// batches onto the conveyors, their level-ups and the robot window.
//
// A robot view holds its looks group (locked look, three level-band looks, level-up indicator,
// new-shoe marker, in that order) and its status panel (ring, level label).
class Robots : public engine::Behaviour {
 public:
  static constexpr int kSlots = 30;
  static constexpr int kConveyorSlots = 10;
  static constexpr int kMaxLevel = 30;

  SaveManager* saveManager = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  StaticUI* staticUI = nullptr;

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

  // Starts the robots of the loaded game, then the spots.
  void InitializeRobots();
  engine::Routine StartShoeProduction(int robotId);
  engine::Routine ToWarehouse(int shoeId, int robotId, int amount);
  void UpdateShoeMake(int robotId);
  void MakeShoe(int robotId, int shoeId);
  void RemoveCurrentShoeSpotShoe(int robotId);
  engine::Node* GetRobot(int i) const;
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

  // Settles the time away on a return to the foreground.
  void IdleAfterPause();

  // Parts of a robot view.
  static engine::Node* Look(engine::Node* robot, int look);
  static engine::Node* BandLook(engine::Node* robot, int lvl);
  static engine::Node* Indicator(engine::Node* robot);
  static engine::Node* NewShoeMarker(engine::Node* robot);
  static engine::Node* StatusPanel(engine::Node* robot);

 private:
  bool IsRightSide(int robotId) const;
  int Level(int robotId) const;
  void ShowUnlockedParts(engine::Node* robot);
};

}  // namespace game
