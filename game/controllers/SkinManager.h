#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/state/savefile/Limits.h"
#include "game/views/SkinCardView.h"

namespace engine {
class Node;
}

namespace game {

class Robots;
class SaveManager;
class ShoeSpots;
class StaticUI;

// The spot and robot skins: the skin window that the factory's lava lamp opens, its two
// families of four cards, and the start-up routine that, three seconds of real time after the
// main scene starts, adds up the skins' bonuses, dresses the workshop station and starts the
// production line.
//
// The rules (which skin a selection dresses in, the totals and their caps, a spot's look) are
// in Skins; the robots and spots dress themselves (Robots::RobotSkin, ShoeSpots::ShoeSpotSkin).
class SkinManager : public engine::Behaviour {
 public:
  SaveManager* saveManager = nullptr;
  Robots* robots = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  StaticUI* staticUI = nullptr;

  // The factory's lava lamp, which opens the skin window.
  engine::Node* lavaLamp = nullptr;
  engine::Node* skinWindow = nullptr;
  std::array<engine::Node*, Limits::skins> spotSkins{};
  std::array<engine::Node*, Limits::skins> robotSkins{};
  // The workshop skin's card: always worn, so its button never takes a tap.
  engine::Node* handmade = nullptr;
  engine::Node* shoeSpotBonusTotal = nullptr;
  engine::Node* robotsBonusTotal = nullptr;
  // The hint that spot skins show from level 40 only.
  engine::Node* lockedShoeSpots = nullptr;
  // Mirra's workbench on the factory floor, which wears the workshop skin: its bench and its
  // level plaque.
  engine::Node* handmadeObj = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;

  // The start-up routine: applies the skins, then starts the line.
  engine::Routine InitializeSkins();
  // Fills the cards' bonus labels and the Default cards' markers.
  void InitializeSkinWindow();
  // A card's button: wears skin `i` (a number outside 0 to 3 changes nothing but still
  // redraws the looks). Neither saves nor plays a sound.
  void SelectSpotSkin(int i);
  void SelectRobotSkin(int i);
  // The window's buttons play it beside their own action.
  void SelectSound();
  // The lava lamp: opens the skin window.
  void ShowLavaLamp();

  const SkinCardView& SpotCard(int skin) const { return spotCards_[static_cast<size_t>(skin)]; }
  const SkinCardView& RobotCard(int skin) const { return robotCards_[static_cast<size_t>(skin)]; }

 private:
  void ShowSpotTotal();
  void ShowRobotTotal();
  void DressWorkshop();

  std::array<SkinCardView, Limits::skins> spotCards_{};
  std::array<SkinCardView, Limits::skins> robotCards_{};
};

}  // namespace game
