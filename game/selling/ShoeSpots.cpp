/*
 * Runs the selling spots of the current room: finished shoes are stocked at a spot, sold in timed
 * batches by one routine per spot, and paid into the save's cash. Start finds the spot nodes and
 * must run before InitializeShoeSpots, which resumes the saved sales. AddShoe and the window's
 * list both start sales through SellShoe. Levels, stock and the active shoe live in SaveManager,
 * where -1 means that a spot sells nothing. Each routine adds its income rate to the
 * money-per-minute display, and whoever ends the sale must take the same rate off again.
 */
#include "game/selling/ShoeSpots.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "game/balance/StatManager.h"
#include "game/balance/Utils.h"
#include "game/hud/StaticUI.h"
#include "game/production/Robots.h"
#include "game/progression/Rooms.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GPGManager.h"
#include "game/shell/ResourceManager.h"
#include "game/shell/ViewParts.h"
#include "game/state/SaveManager.h"
#include "game/workshop/Handmade.h"
#include "game/shell/ProcessState.h"

namespace game {

namespace {

constexpr int kShoes = SaveManager::maxShoeAmounts;
// A spot at level 0 is drawn with alpha 120 of 255, a little under half opaque, until Unlocked
// sets kOpaque.
const engine::Color kLockedBody{255, 255, 255, 120};
const engine::Color kOpaque{255, 255, 255, 255};

// What the assistant says when a spot is bought, by a draw from 0 to 3.
const char* const kUnlockLines[] = {
    "Yaaash! Our factory grows bigger!",
    "You do it so fast!",
    "Let's GO!!!",
    "Damn! On to the next already?",
};

}  // namespace

// Bound once to the flag held in ProcessState, so a write through this name changes that flag.
bool& ShoeSpots::finishedSetup = ProcessState::Current().spotsFinishedSetup;

// In whole percent. The skins' total counts only from level 40, the same level at which
// ShoeSpotSkin starts to show the selected skin.
int ShoeSpots::ShoeSpotBonusPercentagePerLvl(int lvl) {
  int bonus = StatManager::ShoeSpotBonusPercentagePerLvlPartial(lvl);
  if (lvl >= 40) bonus += SaveManager::Instance->spotSkinBonusTotal;
  return bonus;
}

// A base price of 200 with a bonus of 15 percent gives 200 + 200 * 15 / 100 = 230.
float ShoeSpots::UnitPrice(int shoeId, int lvl) {
  float p = StatManager::ShoeSellPrice(shoeId);
  return p + p * static_cast<float>(ShoeSpotBonusPercentagePerLvl(lvl)) / 100;
}

// The income of a full batch. A real sale can bring less, because StartSellingShoe pays only for
// the shoes in stock.
float ShoeSpots::MoneyPerCycle(int shoeId, int lvl) {
  return UnitPrice(shoeId, lvl) * static_cast<float>(StatManager::ShoeSpotConcurrentPerLvl(lvl));
}

// 30 money per cycle at 5 seconds a cycle is 30 / 5 * 60 = 360 a minute. The sell time is a
// divisor, so it must not be zero.
float ShoeSpots::MoneyPerMinute(int spotId, int shoeId, int lvl) {
  return MoneyPerCycle(shoeId, lvl) / StatManager::ShoeSpotSellTimePerLvl(spotId, lvl) * 60;
}

// These accessors go by child position, so the order of a spot's six children in the scene must
// match the indices 0 to 5.
engine::Node* ShoeSpots::BoxArea(engine::Node* spot) {
  return spot->Child(0);
}
engine::Node* ShoeSpots::SellingDisplay(engine::Node* spot) {
  return spot->Child(1);
}
engine::Node* ShoeSpots::Indicator(engine::Node* spot) {
  return spot->Child(2);
}
engine::Node* ShoeSpots::IncomePopUp(engine::Node* spot) {
  return spot->Child(3);
}
engine::Node* ShoeSpots::Badge(engine::Node* spot) {
  return spot->Child(4);
}
engine::Node* ShoeSpots::LevelLabel(engine::Node* spot) {
  return spot->Child(5);
}

int ShoeSpots::Level(int spotId) const {
  return saveManager->shoeSpotLevels[spotId];
}

// Returns a reference into the save, so callers change the stored stock directly. Neither index is
// checked here.
int& ShoeSpots::Stock(int spotId, int shoeId) const {
  return saveManager->shoeSpotsWarehouseAmounts[spotId][shoeId];
}

void ShoeSpots::Bind(engine::Binder& binder) {
  binder.Ref("robots", robots);
  binder.Ref("handmade", handmade);
  binder.Ref("staticUI", staticUI);
  binder.Ref("loader", loader);
  binder.Ref("shoeSpotWindow", shoeSpotWindow);
  binder.Ref("shoeSpotWindowContent", shoeSpotWindowContent);
  binder.Template("sellShoePref", sellShoePref);
  binder.Ref("shoeSpotName", shoeSpotName);
  binder.Ref("level", level);
  binder.Ref("sellTime", sellTime);
  binder.Ref("sellTime1", sellTime1);
  binder.Ref("bonusPrice", bonusPrice);
  binder.Ref("bonusPrice1", bonusPrice1);
  binder.Ref("concurrent", concurrent);
  binder.Ref("concurrent1", concurrent1);
  binder.Ref("textUpgrade", textUpgrade);
  binder.Ref("lvlUpBtn", lvlUpBtn);
}

void ShoeSpots::Start() {
  saveManager = SaveManager::Instance;
  loader->SetActive(true);
  engine::Node* container = Rooms::Instance->CurrentRoom()->FindChild("Spots");
  // Spots fill the array from the front. Later loops stop at the first empty entry, so a gap would
  // hide the spots after it.
  for (size_t i = 0; i < container->ChildCount() && i < shoeSpots.size(); ++i) {
    shoeSpots[i] = container->Child(i);
    int spotId = static_cast<int>(i);
    engine::Event& click = shoeSpots[i]->GetButton()->onClick;
    // Clearing first keeps one click from opening the window twice if Start runs again.
    click.RemoveAllListeners();
    click.AddListener([this, spotId] { ShowShoeSpotWindow(spotId); });
  }
  // With -1 no spot matches, so sales and new shoes skip rebuilding the window's list.
  currentShoeSpotWindowId = -1;
  ViewParts::BindClose(*shoeSpotWindow, [this] { UpdateShoeSpotWindowId(-1); });
}

void ShoeSpots::InitializeShoeSpots() {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s) {
    int lvl = Level(s);
    engine::Node* spot = shoeSpots[s];
    if (lvl != 0) {
      ShoeSpotSkin(s);
      int shoe = saveManager->shoeSpotActiveShoeId[s];
      // If the saved shoe has no stock left, the routine skips its selling loop, clears the active
      // shoe and looks for another one in stock.
      if (shoe != -1) sellings[s] = StartRoutine(StartSellingShoe(s, shoe));
      ViewParts::SetText(LevelLabel(spot), std::to_string(lvl));
      Badge(spot)->SetActive(true);
      LevelLabel(spot)->SetActive(true);
    } else {
      spot->GetImage()->color = kLockedBody;
      BoxArea(spot)->SetActive(false);
      robots->HideLockedTier(s);
    }
  }
  finishedSetup = true;
  // The loader goes away here only if sign-in is already done; otherwise it stays up and
  // finishedSetup records that the spots are ready.
  if (GPGManager::finishedSignIn) loader->SetActive(false);
}

// Each tier value is the highest shoe id its spot takes. With tiers 4, 9, 14, shoe 7 passes spot 0
// (4 < 7) and stops at spot 1.
void ShoeSpots::AddShoe(int shoeId) {
  int room = saveManager->roomId;
  int s = 0;
  int spots = std::min(kSlots, StatManager::tierColumns);
  while (s < spots && shoeSpots[s] && StatManager::shoeTiers[room][s] < shoeId)
    ++s;
  // No spot of this room takes the shoe: it is lost.
  if (s >= spots || !shoeSpots[s] || shoeId < 0 || shoeId >= kShoes) return;
  int& stock = Stock(s, shoeId);
  stock += 1;
  int selling = saveManager->shoeSpotActiveShoeId[s];
  // The second test catches an active shoe that has no routine. The id is reset to -1 because
  // SellShoe returns at once when asked for the shoe already active.
  if (selling == -1 || sellings[s].Empty()) {
    saveManager->shoeSpotActiveShoeId[s] = -1;
    SellShoe(s, shoeId, false);
  } else if (selling == shoeId) {
    ViewParts::SetText(SellingDisplay(shoeSpots[s])->Child(1), std::to_string(stock));
  }
  if (s == currentShoeSpotWindowId) UpdateShoeSell(s);
  UpdateBoxes(s);
}

// `manual` marks the player's choice from the window, which may replace a running sale. The
// automatic callers set the active shoe to -1 first, so they have nothing to stop.
void ShoeSpots::SellShoe(int spotId, int shoeId, bool manual) {
  int previous = saveManager->shoeSpotActiveShoeId[spotId];
  if (shoeId == previous) return;
  if (previous != -1 && manual) RemoveCurrentShoeSpotShoe(spotId);
  saveManager->shoeSpotActiveShoeId[spotId] = shoeId;
  if (spotId == currentShoeSpotWindowId) UpdateShoeSell(spotId);
  int direction = 1;
  if (manual) {
    AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
    int lvl = Level(spotId);
    float sellSeconds = StatManager::ShoeSpotSellTimePerLvl(spotId, lvl);
    float old = -1;
    if (previous != -1) {
      old = -MoneyPerCycle(previous, lvl);
      // The stopped routine never reaches its own subtraction, so the old shoe's rate is taken off
      // here. The new routine adds its own.
      staticUI->UpdateMoneyPerMin(old / sellSeconds * 60);
    }
    // Both figures are negated, which turns the comparison round: going from 20 to 30 compares -20
    // <= -30, which is false, so the direction is 1. Equal earnings give 2.
    float now = -MoneyPerCycle(shoeId, lvl);
    // Up exactly when the new shoe earns more per cycle than the one before.
    direction = old <= now ? 2 : 1;
  }
  staticUI->ShowMoneyPerMin(direction);
  // The handle is kept so that RemoveCurrentShoeSpotShoe can stop this sale later.
  sellings[spotId] = StartRoutine(StartSellingShoe(spotId, shoeId));
}

// Sells one kind of shoe until its stock runs out, then passes the spot on to the next kind. It
// suspends once per batch, so stock and level can change between the start of a cycle and its
// sale.
engine::Routine ShoeSpots::StartSellingShoe(int spotId, int shoeId) {
  engine::Node* spot = shoeSpots[spotId];
  engine::Node* display = SellingDisplay(spot);
  engine::Node* icon = display->Child(0);
  engine::Node* amount = display->Child(1);
  engine::Node* ring = display->Child(2);
  ViewParts::SetText(amount, std::to_string(Stock(spotId, shoeId)));
  icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  display->SetActive(true);
  ViewParts::Play(icon, "ShoeFloating");
  staticUI->UpdateMoneyPerMin(MoneyPerMinute(spotId, shoeId, Level(spotId)));
  while (Stock(spotId, shoeId) > 0) {
    ViewParts::Play(ring, "ProgressCircle");
    // Read afresh each cycle, so an upgrade shortens the next cycle and not the one already
    // running.
    float seconds = StatManager::ShoeSpotSellTimePerLvl(spotId, Level(spotId));
    // The speed is the inverse of the sell time: 4 seconds gives 0.25, so an animation one second
    // long would end together with the wait.
    if (engine::Animator* animator = ring->GetAnimator())
      animator->SetFloat("speed", 1.0f / seconds);
    co_await engine::WaitGame{seconds};
    // Read again after the wait: a spot upgraded meanwhile sells this batch at the new level's
    // price and size.
    int lvl = Level(spotId);
    int& stock = Stock(spotId, shoeId);
    // The stock may have been emptied during the wait; going back to the loop's test then ends the
    // sale without paying.
    if (stock < 1) continue;
    // With a batch size of 5 and 3 shoes left, 3 are sold and paid for, and the stock never drops
    // below zero.
    int sold = std::min(StatManager::ShoeSpotConcurrentPerLvl(lvl), stock);
    stock -= sold;
    ViewParts::SetText(amount, std::to_string(stock));
    float money = UnitPrice(shoeId, lvl) * static_cast<float>(sold);
    saveManager->cash += money;
    staticUI->UpdateCashUI(true, false);
    engine::Node* income = IncomePopUp(spot);
    ViewParts::SetText(income->Child(0), "+" + Utils::SufixMoney(money));
    ViewParts::PlayDefault(income);
    UpdateBoxes(spotId);
    if (spotId == currentShoeSpotWindowId) UpdateShoeSell(spotId);
  }
  // Uses the present level, not the one at the start. The two still cancel out because
  // ShoeSpotLevelUp swaps the old rate for the new one during a sale.
  staticUI->UpdateMoneyPerMin(-MoneyPerMinute(spotId, shoeId, Level(spotId)));
  display->SetActive(false);
  // Must come before the search below, since SellShoe takes a spot's active id as a sale still in
  // place.
  saveManager->shoeSpotActiveShoeId[spotId] = -1;
  // The lowest shoe id in stock goes next. SellShoe starts a new routine for it and this one ends;
  // with no stock at all the spot stays idle until AddShoe.
  for (int i = 0; i < kShoes; ++i) {
    if (Stock(spotId, i) > 0) {
      SellShoe(spotId, i, false);
      break;
    }
  }
}

// Leaves the money-per-minute display alone; the caller has to take off the stopped shoe's rate.
void ShoeSpots::RemoveCurrentShoeSpotShoe(int spotId) {
  StopRoutine(sellings[spotId]);
  SellingDisplay(shoeSpots[spotId])->SetActive(false);
  saveManager->shoeSpotActiveShoeId[spotId] = -1;
}

void ShoeSpots::UpdateShoeSell(int spotId) {
  // The loop relies on Destroy taking the child out of the list at once, as it always asks for
  // child 0 until none is left.
  while (shoeSpotWindowContent->ChildCount() > 0) {
    GetEngine().Destroy(*shoeSpotWindowContent->Child(0));
  }
  if (engine::ScrollList* list = shoeSpotWindowContent->Parent()->GetScrollList()) {
    list->ResetScroll();
  }
  int lvl = Level(spotId);
  int made = 0;
  for (int i = 0; i < kShoes; ++i) {
    if (Stock(spotId, i) <= 0) continue;
    engine::Node& entry = GetEngine().Instantiate(*sellShoePref, *shoeSpotWindowContent);
    // Each entry goes in front of the ones before it, so the highest shoe id ends up first.
    entry.SetAsFirstSibling();
    ++made;
    entry.Child(1)->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(i);
    ViewParts::SetText(entry.Child(2), Utils::SufixMoney(UnitPrice(i, lvl)));
    ViewParts::SetText(entry.Child(3), std::to_string(Stock(spotId, i)));
    // Child 0 marks the shoe now on sale.
    entry.Child(0)->SetActive(i == saveManager->shoeSpotActiveShoeId[spotId]);
    engine::Event& click = entry.GetButton()->onClick;
    click.RemoveAllListeners();
    click.AddListener([this, spotId, i] { SellShoe(spotId, i, true); });
  }
  shoeSpotWindowContent->SetActive(made > 0);
}

void ShoeSpots::UpdateBoxes(int spotId) {
  int total = 0;
  for (int i = 0; i < kShoes; ++i)
    total += Stock(spotId, i);
  // The total covers all kinds of shoe at the spot: 51 shows the first pile, 101 the second as
  // well.
  engine::Node* box = BoxArea(shoeSpots[spotId]);
  // The piles only ever appear.
  if (total > 50) box->Child(0)->SetActive(true);
  if (total > 100) box->Child(1)->SetActive(true);
}

// Also serves as the refresh of an open window, after a level-up or when an upgrade becomes
// affordable. At kMaxLevel it asks for no figures of a next level.
void ShoeSpots::ShowShoeSpotWindow(int spotId) {
  int lvl = Level(spotId);
  currentShoeSpotWindowId = spotId;
  ViewParts::SetText(shoeSpotName, "ShoeSpot " + std::to_string(spotId + 1));
  ViewParts::SetText(level, "Level " + std::to_string(lvl));
  ViewParts::SetText(sellTime, Utils::OneDecimal(StatManager::ShoeSpotSellTimePerLvl(spotId, lvl)));
  ViewParts::SetText(bonusPrice, "+" + std::to_string(ShoeSpotBonusPercentagePerLvl(lvl)) + "%");
  ViewParts::SetText(concurrent, std::to_string(StatManager::ShoeSpotConcurrentPerLvl(lvl)));
  if (lvl == kMaxLevel) {
    ViewParts::SetText(sellTime1, "");
    ViewParts::SetText(bonusPrice1, "");
    ViewParts::SetText(concurrent1, "");
    ViewParts::SetText(textUpgrade, "Maxed");
    lvlUpBtn->SetActive(false);
  } else {
    float cost = StatManager::ShoeSpotLevelUpCost(spotId, lvl + 1);
    // The sell time is shown as the next level's full value, while the bonus and the batch size
    // below are shown as the gain.
    ViewParts::SetText(sellTime1,
                       Utils::OneDecimal(StatManager::ShoeSpotSellTimePerLvl(spotId, lvl + 1)));
    // From 30 to 33 percent this reads "+3%". Going from level 39 to 40, the gain includes the
    // skins' bonus.
    ViewParts::SetText(bonusPrice1, "+" +
                                        std::to_string(ShoeSpotBonusPercentagePerLvl(lvl + 1) -
                                                       ShoeSpotBonusPercentagePerLvl(lvl)) +
                                        "%");
    ViewParts::SetText(concurrent1,
                       "+" + std::to_string(StatManager::ShoeSpotConcurrentPerLvl(lvl + 1) -
                                            StatManager::ShoeSpotConcurrentPerLvl(lvl)));
    ViewParts::SetText(lvlUpBtn->FindChild("price"), Utils::SufixMoney(cost));
    engine::Event& click = lvlUpBtn->GetButton()->onClick;
    // One button serves every spot, so a listener left from the last spot shown would upgrade that
    // one too.
    click.RemoveAllListeners();
    click.AddListener([this, spotId] { ShoeSpotLevelUp(spotId); });
    ViewParts::SetText(textUpgrade, lvl > 0 ? "Upgrade" : "Unlock");
    lvlUpBtn->SetActive(true);
    // Reflects the cash at this moment only; ShoeSpotLevelUp checks the cost again on the click.
    lvlUpBtn->GetButton()->interactable = saveManager->cash >= cost;
  }
  UpdateShoeSell(spotId);
  shoeSpotWindow->SetActive(true);
}

void ShoeSpots::ShoeSpotLevelUp(int spotId) {
  int before = Level(spotId);
  float cost = StatManager::ShoeSpotLevelUpCost(spotId, before + 1);
  // Cash equal to the cost is enough. The maximum level is not tested here: the window hides the
  // button there.
  if (cost > saveManager->cash) return;
  int next = ++saveManager->shoeSpotLevels[spotId];
  saveManager->cash -= cost;
  staticUI->UpdateCashUI(false, false);
  ShoeSpotSkin(spotId);
  engine::Node* spot = shoeSpots[spotId];
  ViewParts::SetText(LevelLabel(spot), std::to_string(next));
  if (next == 1) Unlocked(spotId);
  if (next == kMaxLevel) Indicator(spot)->SetActive(false);
  ShowShoeSpotWindow(spotId);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  int shoe = saveManager->shoeSpotActiveShoeId[spotId];
  if (shoe != -1) {
    // Swaps the running sale's rate for the new level's, so that the amount taken off when the
    // sale ends matches what was added.
    staticUI->UpdateMoneyPerMin(-MoneyPerMinute(spotId, shoe, before));
    staticUI->UpdateMoneyPerMin(MoneyPerMinute(spotId, shoe, next));
    staticUI->ShowMoneyPerMin(1);
  }
}

void ShoeSpots::Unlocked(int spotId) {
  engine::Node* spot = shoeSpots[spotId];
  spot->GetImage()->color = kOpaque;
  BoxArea(spot)->SetActive(true);
  Badge(spot)->SetActive(true);
  LevelLabel(spot)->SetActive(true);
  robots->UnlockTier(spotId);
  saveManager->totalSpotsUnlocked += 1;
  // The upper bound is exclusive and must stay equal to the number of kUnlockLines.
  int line = GetEngine().GetPlatform().random->Range(0, 4);
  handmade->ShowChatCloud(kUnlockLines[line]);
}

void ShoeSpots::HandleLvlUpIndicators() {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s) {
    int lvl = Level(s);
    if (lvl == kMaxLevel) continue;
    float cost = StatManager::ShoeSpotLevelUpCost(s, lvl + 1);
    engine::Node* indicator = Indicator(shoeSpots[s]);
    if (saveManager->cash >= cost) {
      // Acts only when the indicator is not yet showing, so an open window is rebuilt once when
      // the upgrade becomes affordable and not on each call.
      if (!indicator->ActiveInHierarchy()) {
        indicator->SetActive(true);
        if (s == currentShoeSpotWindowId) ShowShoeSpotWindow(s);
      }
    } else {
      indicator->SetActive(false);
    }
  }
}

void ShoeSpots::UpdateShoeSpotWindowId(int id) {
  currentShoeSpotWindowId = id;
}

void ShoeSpots::ShoeSpotSkin(int i) {
  int lvl = Level(i);
  // One look per ten levels up to 39, then look 4 for good: level 27 loads shoeSpot2, level 40
  // with skin 3 loads shoeSpot4gold.
  int look = lvl <= 39 ? lvl / 10 : 4;
  std::string suffix;
  if (lvl >= 40) {
    switch (saveManager->spotSelectedSkin) {
      case 1:
        suffix = "violet";
        break;
      case 2:
        suffix = "stylized";
        break;
      case 3:
        suffix = "gold";
        break;
      default:
        break;
    }
  }
  engine::Sprite sprite = GetEngine().GetPlatform().resources->Load("ShoeSpots/shoeSpot" +
                                                                    std::to_string(look) + suffix);
  // When no image loads, the spot keeps the one it has.
  if (sprite) shoeSpots[i]->GetImage()->sprite = sprite;
}

// Spots below level 40 are passed over because the selected skin does not change their look.
void ShoeSpots::UpdateMaxLvlShoeSpotSkins() {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s) {
    if (Level(s) >= 40) ShoeSpotSkin(s);
  }
}

void ShoeSpots::IdleAfterPause() {}

}  // namespace game
