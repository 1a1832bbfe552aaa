#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/controllers/station/StationCycles.h"
#include "game/controllers/station/StationLevelUp.h"
#include "game/controllers/station/StationSlots.h"
#include "game/controllers/station/StationWindow.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/selling/SpotLevelUp.h"
#include "game/state/savefile/Limits.h"
#include "game/views/SpotView.h"

namespace engine {
class Node;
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
// A station, as the robots are: its slots and their views, the selling cycles, the window and
// the level-up are the station's parts (game/controllers/station/), and this controller says
// what a spot does. A sale and a level-up are their own small rules (Sale, SpotLevelUp), which
// it calls before it drives the views.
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
  // The spot window; the spot it shows is its `shown` (-1 for none).
  StationWindow& Window() { return window_; }

  void ShoeSpotSkin(int i);
  void UpdateMaxLvlShoeSpotSkins();

  // After the time away was settled on a return to the foreground: the spots' views, then the
  // welcome-back window when the player was away long enough and earned something.
  void IdleAfterPause();

  // The income per minute of the spots that are selling now, summed afresh: with no spot
  // selling it is exactly 0.
  float IncomePerMinute() const;

  // The parts of spot `spotId`'s view, bound by name when the controller starts.
  const SpotView& View(int spotId) const { return slots_.ViewOf(spotId); }
  // The spot's object, or null past the room's last spot.
  engine::Node* GetSpot(int spotId) const { return slots_.Node(spotId); }

 private:
  int Level(int spotId) const;
  int& Stock(int spotId, int shoeId) const;
  // The spot's shoe becomes `shoeId` (-1 for none).
  void ChooseShoe(int spotId, int shoeId);
  void Unlocked(int spotId);
  // After a settlement: the spot's piles, stock label and window show its new stock, and a spot
  // left with a shoe but no selling cycle under way starts one.
  void ShowSettled(int spotId);

  StationSlots<SpotView, kSlots> slots_;
  StationCycles<kSlots> sellings_;
  // The shoe each spot's selling routine sells, or -1 while it sells none.
  std::array<int, kSlots> selling_{};
  StationWindow window_;
  StationLevelUp<SpotLevelUp> levelUp_;
};

}  // namespace game
