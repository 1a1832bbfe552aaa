/*
 * Keeps the blueprint window in step with the save: one card for each shoe, a button that prints
 * the next one, and the window that announces a print. Awake binds the parts other controllers may
 * ask for early, and Start builds the cards and sets the button. A print changes the state first
 * through Rules().Run, then brings the card, orders, robot markers and button up to date from the
 * new state. Printing the first shoe of room 0 is guided by a hand, a pulse and chat lines.
 */
#include "game/controllers/Blueprinter.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Scene.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Robots.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/progression/BlueprintUnlock.h"
#include "game/rules/workshop/AssistantLines.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

const engine::Color kSilhouette{0, 0, 0, 255};
const engine::Color kPrinted{255, 255, 255, 255};

// The cards, the unlock button and the unlock window all take their tier from here, so they show
// the same number for a shoe.
std::string TierText(int room, int shoeId) {
  return "Tier " + std::to_string(BlueprintUnlock::ShownTier(room, shoeId));
}

}  // namespace

int Blueprinter::AddExtraVisualTier(int roomId) {
  return StatManager::NearestRow(roomId).shownTierOffset;
}

void Blueprinter::Bind(engine::Binder& binder) {
  binder.Ref("staticUI", staticUI);
  binder.Ref("handmade", handmade);
  binder.Ref("robots", robots);
  binder.Ref("blueprintWindow", blueprintWindow);
  binder.Ref("blueprintWindowContent", blueprintWindowContent);
  binder.Template("blueprintPref", blueprintPref);
  binder.Ref("blueprintUnlockButton", blueprintUnlockButton);
  binder.Ref("blueprintUnlockText", blueprintUnlockText);
  binder.Ref("blueprintUnlickBg", blueprintUnlickBg);
  binder.Ref("blueprintUnlickImg", blueprintUnlickImg);
  binder.Ref("blueprintUnlockWindow", blueprintUnlockWindow);
  binder.Ref("blueprinterObj", blueprinterObj);
  binder.Ref("tutorialHand", tutorialHand);
}

void Blueprinter::Awake() {
  saveManager = SaveManager::Instance;
  // Bound at creation: the heads-up display asks for the indicator from its own start step.
  indicator_ = &ViewParts::Need(*blueprinterObj, "indicator");
  unlockPrice_ = &ViewParts::Need(*blueprintUnlockButton, "price");
  ViewParts::NeedLabel(*unlockPrice_, "");
  unlockTier_ = &ViewParts::Need(*blueprintUnlockButton, "tier");
  ViewParts::NeedLabel(*unlockTier_, "");
  unlockWindow_ = BlueprintUnlockWindowView::Bind(*blueprintUnlockWindow);
}

void Blueprinter::Start() {
  ViewParts::NeedButton(*blueprinterObj, "").onClick.AddListener([this] { ShowBlueprintWindow(); });
  ViewParts::NeedButton(*blueprintUnlockButton, "").onClick.AddListener([this] {
    UnlockBlueprint();
  });
  ViewParts::BindClose(*blueprintWindow, [] {});
  ViewParts::BindClose(*blueprintUnlockWindow, [] {});
  // The entries of blueprints are filled in here, so the methods that use a card's parts unchecked
  // must run after this.
  InitializeBlueprints();
  UpdateUnlockBlueprintButton();
}

void Blueprinter::ShowBlueprintWindow() {
  blueprintWindow->SetActive(true);
  // Shown, the unlock button starts its pulse; it pulses only to guide room 0's first print.
  if (!GuidingFirstPrint()) {
    if (engine::Animator* pulse = blueprintUnlockButton->GetAnimator()) pulse->Stop();
  }
}

bool Blueprinter::GuidingFirstPrint() const {
  const GameState& state = *saveManager;
  // Holds only while shoe 1 is the next one and can be printed now, so the guiding ends by itself
  // once that shoe is unlocked.
  return NextShoeIdToUnlock() == 1 && state.roomId == 0 && BlueprintUnlock().Check(state);
}

int Blueprinter::NextShoeIdToUnlock() const {
  return BlueprintUnlock::NextShoeIdToUnlock(*saveManager);
}

void Blueprinter::InitializeBlueprints() {
  for (int id = 0; id < Limits::shoes; ++id)
    AddBlueprint(id);
}

void Blueprinter::AddBlueprint(int blueprintId) {
  // Each new card goes first, as in every list of the game, so the cards run from the highest
  // shoe id down.
  engine::Node& root = GetEngine().Instantiate(*blueprintPref, *blueprintWindowContent);
  root.SetAsFirstSibling();
  BlueprintCardView card = BlueprintCardView::Bind(root);
  blueprints[blueprintId] = card;
  const GameState& state = *saveManager;
  card.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(blueprintId);
  ViewParts::SetText(card.tier, TierText(state.roomId, blueprintId));
  // A locked card returns before its button is bound, so tapping a silhouette selects nothing.
  // UnlockBlueprint later does the steps skipped here.
  if (!state.unlockedShoes[blueprintId]) {
    card.icon->GetImage()->color = kSilhouette;
    card.lock->SetActive(true);
    return;
  }
  card.selected->SetActive(blueprintId == state.handmadeActiveId);
  card.orderMarker->SetActive(OrderChain::HasOpenOrder(state, blueprintId));
  BindCardButton(blueprintId);
}

void Blueprinter::BindCardButton(int shoeId) {
  engine::Event& click = ViewParts::NeedButton(*blueprints[shoeId].icon, "").onClick;
  // Clearing first keeps one listener on a card even if it is bound again, so a tap changes the
  // shoe once.
  click.RemoveAllListeners();
  click.AddListener([this, shoeId] { ChangeHandmadeShoe(shoeId); });
}

void Blueprinter::UpdateUnlockBlueprintButton() {
  const int next = NextShoeIdToUnlock();
  // Ids run from 0 to Limits::shoes - 1, so this value means that no shoe is left. Returning here
  // also avoids asking for the price and tier of a shoe that does not exist.
  if (next == Limits::shoes) {
    for (engine::Node* part : {blueprintUnlockButton, blueprintUnlockText, blueprintUnlickBg,
                               blueprintUnlickImg, indicator_}) {
      part->SetActive(false);
    }
    return;
  }
  const int room = saveManager->roomId;
  ViewParts::SetText(unlockPrice_,
                     Utils::SufixMoney(StatManager::BlueprintUnlockCost(room, next), room));
  ViewParts::SetText(unlockTier_, TierText(room, next));
  HandleUnlockNewBlueprint();
}

// Refreshes only what depends on whether the next print is possible now. The price and the tier
// stay as UpdateUnlockBlueprintButton last set them.
void Blueprinter::HandleUnlockNewBlueprint() {
  const GameState& state = *saveManager;
  // With nothing left to print the button and its indicator are hidden, and they are left that
  // way.
  if (BlueprintUnlock::AllUnlocked(state)) return;
  engine::Button& button = ViewParts::NeedButton(*blueprintUnlockButton, "");
  if (BlueprintUnlock().Check(state)) {
    button.interactable = true;
    indicator_->SetActive(true);
    // Runs on each refresh while the guiding holds, so the pulse and the chat line are asked for
    // again. UnlockBlueprint hides the hand.
    if (GuidingFirstPrint()) {
      tutorialHand->SetActive(true);
      ViewParts::PlayDefault(blueprintUnlockButton);
      handmade->ShowChatCloud(AssistantLines::openPrinter);
    }
  } else {
    button.interactable = false;
    indicator_->SetActive(false);
    if (engine::Animator* pulse = blueprintUnlockButton->GetAnimator()) pulse->Stop();
  }
}

bool Blueprinter::IndicatorShowing() const {
  // False also when the indicator is on but something above it in the scene is hidden.
  return indicator_->ActiveInHierarchy();
}

void Blueprinter::UnlockBlueprint() {
  BlueprintUnlock unlock;
  // The button is only as fresh as its last refresh, so the rule is checked again against the
  // present state before anything is spent.
  if (!unlock.Check(*saveManager)) return;
  // n is the shoe just printed. The steps below use it and not NextShoeIdToUnlock, which reads the
  // state as it is after the print.
  const int n = saveManager->Rules().Run([&unlock](GameState& s) { return unlock.Apply(s); });
  const GameState& state = *saveManager;
  const int room = state.roomId;
  const int tier = BlueprintUnlock::TierIndex(room, n);
  const bool takesOrders = StatManager::ShoeHasOrder(room, n);
  unlockWindow_.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(n);
  ViewParts::SetText(unlockWindow_.tier, TierText(room, n));
  unlockWindow_.orderHint1->SetActive(takesOrders);
  unlockWindow_.orderHint2->SetActive(takesOrders);
  blueprintUnlockWindow->SetActive(true);
  // Turns the silhouette into the card AddBlueprint would have built for an unlocked shoe: natural
  // colour, no lock and a working button.
  BlueprintCardView& card = blueprints[n];
  ViewParts::SetText(card.tier, TierText(room, n));
  card.tier->SetActive(true);
  card.icon->GetImage()->color = kPrinted;
  card.lock->SetActive(false);
  BindCardButton(n);
  if (takesOrders) handmade->AddOrder(n, true);
  // Asked after AddOrder, so that an order opened by that call is marked on the card as well.
  if (OrderChain::HasOpenOrder(state, n)) card.orderMarker->SetActive(true);
  AudioManager& audio = *AudioManager::Instance;
  audio.PlaySFX(audio.unlockBlueprint, 0.3f);
  MarkRobotsOfTier(tier);
  // The same shoe and room as in GuidingFirstPrint, which cannot be asked here because the print
  // has already changed the state.
  if (n == 1 && room == 0) {
    tutorialHand->SetActive(false);
    handmade->ShowChatCloud(AssistantLines::changeShoeFromPrinter);
  }
  // Comes after the state change, so the button moves on to the following shoe, or disappears if
  // this was the last one.
  UpdateUnlockBlueprintButton();
  audio.PlaySFX(audio.click, 0.3f);
}

void Blueprinter::MarkRobotsOfTier(int tier) {
  BlueprintUnlock::RobotRange range = BlueprintUnlock::RobotsOfTier(saveManager->roomId, tier);
  // Both ends are included. For a range of 3 to 5 with robot levels 2, 0 and 1, robots 3 and 5 are
  // marked and robot 4, at level 0, is passed over.
  for (int id = range.first; id <= range.last; ++id) {
    if (saveManager->robotLevels[id] >= 1) robots->ShowNewShoeMarker(id);
  }
}

void Blueprinter::ChangeHandmadeShoe(int shoeId) {
  // Must come before the rule runs: handmadeActiveId is what tells which card is lit, and the rule
  // overwrites it. Choosing the active shoe again turns its mark off and straight back on.
  blueprints[saveManager->handmadeActiveId].selected->SetActive(false);
  blueprints[shoeId].selected->SetActive(true);
  saveManager->Rules().Run([shoeId](GameState& state) { state.handmadeActiveId = shoeId; });
  // These two read the new choice, so they follow the state change.
  handmade->ShowActiveShoe();
  handmade->UpdateOrderPercentage();
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
}

void Blueprinter::ShowOrderMarker(int shoeId, bool shown) {
  // A card that has not been bound yet has no marker to set, and the call is then ignored.
  if (blueprints[shoeId].orderMarker) blueprints[shoeId].orderMarker->SetActive(shown);
}

}  // namespace game
