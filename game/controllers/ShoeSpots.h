#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/state/savefile/Limits.h"
#include "game/views/SpotView.h"
#include "game/views/parts/LevelUpButton.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

class Handmade;
class Robots;
class SaveManager;
class StaticUI;
class WelcomeBack;

// The selling spots of the current room's production line: their warehouses, their selling
// cycles, their level-ups and the spot window.
//
// Each spot's view is bound by name once (SpotView); a sale and a level-up are their own small
// rules (Sale, SpotLevelUp), which this controller calls before it drives the views.
class ShoeSpots : public engine::Behaviour {
 public:
  static constexpr int kSlots = Limits::spots;
  static constexpr int kMaxLevel = Limits::spotMaxLevel;

  // The spots have been set up at least once in this process.
  static bool& finishedSetup;

  SaveManager* saveManager = nullptr;
  Robots* robots = nullptr;
  Handmade* handmade = nullptr;
  StaticUI* staticUI = nullptr;
  WelcomeBack* welcomeBack = nullptr;
  engine::Node* loader = nullptr;

  std::array<engine::Node*, kSlots> shoeSpots{};
  std::array<engine::RoutineHandle, kSlots> sellings{};
  int currentShoeSpotWindowId = -1;

  engine::Node* shoeSpotWindow = nullptr;
  engine::Node* shoeSpotWindowContent = nullptr;
  const engine::NodeTemplate* sellShoePref = nullptr;
  engine::Node* shoeSpotName = nullptr;
  engine::Node* level = nullptr;
  engine::Node* sellTime = nullptr;
  engine::Node* sellTime1 = nullptr;
  engine::Node* bonusPrice = nullptr;
  engine::Node* bonusPrice1 = nullptr;
  engine::Node* concurrent = nullptr;
  engine::Node* concurrent1 = nullptr;
  engine::Node* textUpgrade = nullptr;
  engine::Node* lvlUpBtn = nullptr;

  // The sale-price bonus every sale of a spot at level `lvl` uses: the level's own percentage,
  // plus the spot skins' total once the spot reaches level 40.
  static int ShoeSpotBonusPercentagePerLvl(int lvl);

  void Bind(engine::Binder& binder) override;
  void Start() override;

  // Starts the spots of the loaded game, whose time away `settled` says was settled just
  // before; the line is running once it returns.
  void InitializeShoeSpots(const OfflineSettlement::Settled& settled);
  // One shoe has arrived at a box.
  void AddShoe(int shoeId);
  void SellShoe(int spotId, int shoeId, bool manual);
  engine::Routine StartSellingShoe(int spotId, int shoeId);
  void RemoveCurrentShoeSpotShoe(int spotId);
  void UpdateShoeSell(int spotId);
  void UpdateBoxes(int spotId);

  void ShowShoeSpotWindow(int spotId);
  void ShoeSpotLevelUp(int spotId);
  void HandleLvlUpIndicators();
  void UpdateShoeSpotWindowId(int id);

  void ShoeSpotSkin(int i);
  void UpdateMaxLvlShoeSpotSkins();

  // After the time away was settled on a return to the foreground: the spots' views, then the
  // welcome-back window when the player was away long enough and earned something.
  void IdleAfterPause();

  // The income per minute of the spots that are selling now, summed afresh: with no spot
  // selling it is exactly 0.
  float IncomePerMinute() const;

  // The parts of spot `spotId`'s view, bound by name when the controller starts.
  const SpotView& View(int spotId) const { return views_[static_cast<size_t>(spotId)]; }

 private:
  int Level(int spotId) const;
  int& Stock(int spotId, int shoeId) const;
  void ShowBuyAmountPrice(int spotId);
  // The spot's shoe becomes `shoeId` (-1 for none).
  void ChooseShoe(int spotId, int shoeId);
  void Unlocked(int spotId);
  // After a settlement: the spot's piles, stock label and window show its new stock, and a spot
  // left with a shoe but no selling cycle under way starts one.
  void ShowSettled(int spotId);

  std::array<SpotView, kSlots> views_{};
  // The shoe each spot's selling routine sells, or -1 while it sells none.
  std::array<int, kSlots> selling_{};
  // The window's level-up button: buy amount, hold to repeat, click sounds.
  LevelUpButton levelUpButton_;
};

}  // namespace game
