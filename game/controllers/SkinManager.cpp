/*
 * Wires the skin cards to their buttons, then, after a pause, adds up both bonus totals, puts on
 * the saved looks and starts the robots. A choice travels one way: a button's lambda calls a
 * select method, which writes the skin number through the save manager's rules, moves the card
 * markers and has the spots or robots redraw. The cards found in Start are what the later routine
 * works on, so Start must run first. Bonus labels show whatever totals the save state holds when
 * they are drawn, so they are redrawn after each rule that adds to them.
 */
#include "game/controllers/SkinManager.h"

#include <string>

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/Robots.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/progression/Skins.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// The pause between the scene's start and the line starting.
constexpr double kStartPauseSeconds = 3;
const engine::Color kWhite{255, 255, 255, 255};
// The parts of the workbench the workshop skin dresses: the bench in front of Mirra, and the
// level plaque beside her.
const char* const kWorkshopBench = "assistant/bench";
const char* const kWorkshopPlaque = "levelPanel";

const char* const kSpotCards[Limits::skins] = {"spotSkin0", "spotSkin1", "spotSkin2", "spotSkin3"};
const char* const kRobotCards[Limits::skins] = {"robotSkin0", "robotSkin1", "robotSkin2",
                                                "robotSkin3"};

// Sets every marker, so the card worn before is cleared without being remembered: with `selected`
// 2, markers 0, 1 and 3 go off and 2 goes on. A number outside the range would leave none on,
// which is why the callers check Skins::Known first.
void ShowMarkers(const std::array<SkinCardView, Limits::skins>& cards, int selected) {
  for (int k = 0; k < Limits::skins; ++k) {
    cards[static_cast<size_t>(k)].selected->SetActive(k == selected);
  }
}

}  // namespace

void SkinManager::Bind(engine::Binder& binder) {
  binder.Ref("robots", robots);
  binder.Ref("shoeSpots", shoeSpots);
  binder.Ref("staticUI", staticUI);
  binder.Ref("lavaLamp", lavaLamp);
  binder.Ref("skinWindow", skinWindow);
  // The index ties everything together: the node bound at k becomes card k, and its button selects
  // skin k. Reordering the name tables would make the buttons select other skins.
  for (int k = 0; k < Limits::skins; ++k) {
    binder.Ref(kSpotCards[k], spotSkins[static_cast<size_t>(k)]);
    binder.Ref(kRobotCards[k], robotSkins[static_cast<size_t>(k)]);
  }
  binder.Ref("handmade", handmade);
  binder.Ref("shoeSpotBonusTotal", shoeSpotBonusTotal);
  binder.Ref("robotsBonusTotal", robotsBonusTotal);
  binder.Ref("lockedShoeSpots", lockedShoeSpots);
  binder.Ref("handmadeObj", handmadeObj);
}

void SkinManager::Awake() {
  saveManager = SaveManager::Instance;
}

void SkinManager::Start() {
  for (int k = 0; k < Limits::skins; ++k) {
    size_t at = static_cast<size_t>(k);
    spotCards_[at] = SkinCardView::Bind(*spotSkins[at]);
    robotCards_[at] = SkinCardView::Bind(*robotSkins[at]);
    engine::Event& spot = spotSkins[at]->GetButton()->onClick;
    // Cleared first, so running this twice would still leave one listener and one click sound per
    // tap.
    spot.RemoveAllListeners();
    // `k` is captured by value: each button keeps its own skin number after the loop has ended.
    spot.AddListener([this, k] {
      SelectSpotSkin(k);
      SelectSound();
    });
    engine::Event& robot = robotSkins[at]->GetButton()->onClick;
    robot.RemoveAllListeners();
    robot.AddListener([this, k] {
      SelectRobotSkin(k);
      SelectSound();
    });
  }
  ViewParts::NeedImage(*handmadeObj, kWorkshopBench);
  ViewParts::NeedImage(*handmadeObj, kWorkshopPlaque);
  ViewParts::NeedButton(*handmade, "").interactable = false;
  ViewParts::Need(*handmade, "inUse").SetActive(true);
  ViewParts::NeedLabel(*shoeSpotBonusTotal, "");
  ViewParts::NeedLabel(*robotsBonusTotal, "");
  // The close control and the backdrop (which taps through it) close with the click.
  ViewParts::NeedButton(*skinWindow, "backdrop");
  ViewParts::BindClose(*skinWindow, [this] { SelectSound(); });
  engine::Event& lamp = ViewParts::NeedButton(*lavaLamp, "").onClick;
  lamp.RemoveAllListeners();
  lamp.AddListener([this] { ShowLavaLamp(); });
  StartRoutine(InitializeSkins());
}

engine::Routine SkinManager::InitializeSkins() {
  // Real time, so a changed game speed does not stretch the pause.
  co_await engine::WaitReal{kStartPauseSeconds};
  // Starts at 1: skin 0 adds no bonus here, and its marker is left to InitializeSkinWindow. With
  // skin 2 saved, the loop adds 1, adds 2 and puts it on, then adds 3, so the look is chosen
  // partway but the total still covers all three.
  for (int k = 1; k < Limits::skins; ++k) {
    saveManager->Rules().Run([k](GameState& state) { Skins::AddSpotSkin(state, k); });
    ShowSpotTotal();
    if (k == saveManager->spotSelectedSkin) SelectSpotSkin(k);
  }
  for (int k = 1; k < Limits::skins; ++k) {
    saveManager->Rules().Run([k](GameState& state) { Skins::AddRobotSkin(state, k); });
    ShowRobotTotal();
    // The heads-up display's idle amount includes the bonus from here on.
    staticUI->UpdateIdleUI();
    if (k == saveManager->robotSelectedSkin) SelectRobotSkin(k);
  }
  DressWorkshop();
  InitializeSkinWindow();
  // Last, once the robot bonus total is added up and the saved robot skin is selected.
  robots->InitializeRobots();
}

void SkinManager::InitializeSkinWindow() {
  // The loops in InitializeSkins never select skin 0, so without these two lines a player wearing
  // it would see no marker set.
  if (saveManager->spotSelectedSkin == 0) spotCards_[0].selected->SetActive(true);
  if (saveManager->robotSelectedSkin == 0) robotCards_[0].selected->SetActive(true);
  for (int k = 0; k < Limits::skins; ++k) {
    size_t at = static_cast<size_t>(k);
    for (const SkinCardView* card : {&spotCards_[at], &robotCards_[at]}) {
      card->image->GetImage()->color = kWhite;
      card->bonus->GetLabel()->color = kWhite;
    }
    // Spot bonuses are percentages and robot bonuses plain amounts: an entry of 5 reads "+5%" on a
    // spot card and "+5" on a robot card.
    ViewParts::SetText(spotCards_[at].bonus,
                       "+" + std::to_string(StatManager::shoeSpotSkinExtraBonus[at]) + "%");
    ViewParts::SetText(robotCards_[at].bonus,
                       "+" + std::to_string(StatManager::robotSkinExtraBonus[at]));
  }
}

void SkinManager::SelectSpotSkin(int i) {
  if (Skins::Known(i)) {
    // Stored before the redraw below, so spots that look up the selected skin find the new one.
    saveManager->Rules().Run([i](GameState& state) { state.spotSelectedSkin = i; });
    ShowMarkers(spotCards_, i);
  }
  shoeSpots->UpdateMaxLvlShoeSpotSkins();
}

void SkinManager::SelectRobotSkin(int i) {
  if (Skins::Known(i)) {
    saveManager->Rules().Run([i](GameState& state) { state.robotSelectedSkin = i; });
    ShowMarkers(robotCards_, i);
  }
  robots->UpdateRobotSkins();
}

// The select methods do not call this themselves, so the start-up routine, which also goes through
// them, makes no click.
void SkinManager::SelectSound() {
  AudioManager& audio = *AudioManager::Instance;
  audio.PlaySFX(audio.click, 0.3f);
}

void SkinManager::ShowLavaLamp() {
  // The hint and both totals are brought up to date before the window is shown, so it never opens
  // on old values.
  lockedShoeSpots->SetActive(Skins::ShowsLockedSpotsHint(*saveManager));
  ShowSpotTotal();
  ShowRobotTotal();
  skinWindow->SetActive(true);
}

void SkinManager::ShowSpotTotal() {
  ViewParts::SetText(shoeSpotBonusTotal,
                     "Bonus Price: +" + std::to_string(saveManager->spotSkinBonusTotal) + "%");
}

void SkinManager::ShowRobotTotal() {
  ViewParts::SetText(robotsBonusTotal,
                     "Idle Production: +" + std::to_string(saveManager->robotSkinBonusTotal));
}

void SkinManager::DressWorkshop() {
  const ResourceManager& resources = *ResourceManager::Instance;
  ViewParts::NeedImage(*handmadeObj, kWorkshopBench).sprite = resources.handmadeSkin1;
  ViewParts::NeedImage(*handmadeObj, kWorkshopPlaque).sprite = resources.handmadeSkin2;
}

}  // namespace game
