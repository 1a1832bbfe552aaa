#include "game/controllers/ShoeSpots.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Robots.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/BuyAmount.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/progression/Skins.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/selling/Sale.h"
#include "game/rules/selling/SpotEconomy.h"
#include "game/rules/selling/SpotLevelUp.h"
#include "game/rules/selling/Warehouse.h"
#include "game/views/parts/ListEntryView.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

constexpr int kShoes = Limits::shoes;
// The piles on a spot's box area show once its stock passes these totals.
constexpr int64_t kFirstPile = 50;
constexpr int64_t kSecondPile = 100;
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

bool& ShoeSpots::finishedSetup = ProcessState::Current().spotsFinishedSetup;

int ShoeSpots::ShoeSpotBonusPercentagePerLvl(int lvl) {
  return SpotEconomy::BonusPercentage(*SaveManager::Instance, lvl);
}

int ShoeSpots::Level(int spotId) const {
  return saveManager->shoeSpotLevels[spotId];
}

int& ShoeSpots::Stock(int spotId, int shoeId) const {
  return saveManager->shoeSpotsWarehouseAmounts[spotId][shoeId];
}

void ShoeSpots::Bind(engine::Binder& binder) {
  binder.Ref("robots", robots);
  binder.Ref("handmade", handmade);
  binder.Ref("staticUI", staticUI);
  binder.Ref("welcomeBack", welcomeBack);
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
  engine::Node& container = ViewParts::Need(*Rooms::Instance->CurrentRoom(), "Spots");
  for (size_t i = 0; i < container.ChildCount() && i < shoeSpots.size(); ++i) {
    shoeSpots[i] = container.Child(i);
    views_[i] = SpotView::Bind(*shoeSpots[i]);
    int spotId = static_cast<int>(i);
    engine::Event& click = shoeSpots[i]->GetButton()->onClick;
    click.RemoveAllListeners();
    click.AddListener([this, spotId] { ShowShoeSpotWindow(spotId); });
  }
  selling_.fill(-1);
  currentShoeSpotWindowId = -1;
  ViewParts::BindClose(*shoeSpotWindow, [this] { UpdateShoeSpotWindowId(-1); });
  levelUpButton_.Bind(
      *this, *lvlUpBtn, ViewParts::Need(*shoeSpotWindow, "buyAmount"),
      [this](BuyMode mode) {
        return BuyAmount::Plan(*saveManager, SpotLevelUp(currentShoeSpotWindowId), mode);
      },
      [this] {
        int spotId = currentShoeSpotWindowId;
        if (spotId < 0) return false;
        int before = Level(spotId);
        ShoeSpotLevelUp(spotId);
        return Level(spotId) > before;
      },
      [this] {
        if (currentShoeSpotWindowId >= 0) ShowShoeSpotWindow(currentShoeSpotWindowId);
      });
}

void ShoeSpots::InitializeShoeSpots(const OfflineSettlement::Settled& settled) {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s) {
    int lvl = Level(s);
    const SpotView& view = View(s);
    if (lvl != 0) {
      ShoeSpotSkin(s);
      if (settled.spots[static_cast<size_t>(s)]) UpdateBoxes(s);
      int shoe = saveManager->shoeSpotActiveShoeId[s];
      if (shoe != -1) sellings[s] = StartRoutine(StartSellingShoe(s, shoe));
      ViewParts::SetText(view.level, std::to_string(lvl));
      view.badge->SetActive(true);
      view.level->SetActive(true);
    } else {
      view.root->GetImage()->color = kLockedBody;
      view.box->SetActive(false);
      // The next goal reads from the floor: what the spot costs.
      ViewParts::SetText(view.unlockPriceLabel,
                         Utils::SufixMoney(SpotLevelUp(s).Cost(*saveManager), saveManager->roomId));
      view.unlockPrice->SetActive(true);
      robots->HideLockedTier(s);
    }
  }
  if (OfflineSettlement::WelcomeDue(*saveManager, WelcomeBack::Earnings())) {
    welcomeBack->ShowWelcomeWindow();
  }
  finishedSetup = true;
  if (GPGManager::finishedSignIn) loader->SetActive(false);
}

void ShoeSpots::AddShoe(int shoeId) {
  int room = saveManager->roomId;
  int s = 0;
  int spots = std::min(kSlots, StatManager::tierColumns);
  while (s < spots && shoeSpots[s] && StatManager::shoeTiers[room][s] < shoeId)
    ++s;
  // No spot of this room takes the shoe: it is lost.
  if (s >= spots || !shoeSpots[s] || shoeId < 0 || shoeId >= kShoes) return;
  // A spot that is not bought takes nothing: its tier's belt is off the floor, and a shoe that
  // reaches it all the same is lost.
  if (Level(s) == 0) return;
  int stock = saveManager->Rules().Run(
      [s, shoeId](GameState& state) { return Warehouse::AddOne(state, s, shoeId); });
  int selling = saveManager->shoeSpotActiveShoeId[s];
  if (selling == -1 || sellings[s].Empty()) {
    ChooseShoe(s, -1);
    SellShoe(s, shoeId, false);
  } else if (selling == shoeId) {
    ViewParts::SetText(View(s).amount, std::to_string(stock));
  }
  if (s == currentShoeSpotWindowId) UpdateShoeSell(s);
  UpdateBoxes(s);
}

void ShoeSpots::SellShoe(int spotId, int shoeId, bool manual) {
  // A spot not bought sells nothing: its cycle would end at once and start again without end.
  if (Level(spotId) == 0) return;
  int previous = saveManager->shoeSpotActiveShoeId[spotId];
  if (shoeId == previous) return;
  if (previous != -1 && manual) RemoveCurrentShoeSpotShoe(spotId);
  ChooseShoe(spotId, shoeId);
  if (spotId == currentShoeSpotWindowId) UpdateShoeSell(spotId);
  int direction = 1;
  if (manual) {
    AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
    int lvl = Level(spotId);
    float old = -1;
    if (previous != -1) {
      old = -SpotEconomy::MoneyPerCycle(*saveManager, previous, lvl);
      staticUI->UpdateMoneyPerMin();
    }
    float now = -SpotEconomy::MoneyPerCycle(*saveManager, shoeId, lvl);
    // Up exactly when the new shoe earns more per cycle than the one before.
    direction = old <= now ? 2 : 1;
  }
  staticUI->ShowMoneyPerMin(direction);
  sellings[spotId] = StartRoutine(StartSellingShoe(spotId, shoeId));
}

engine::Routine ShoeSpots::StartSellingShoe(int spotId, int shoeId) {
  const SpotView& view = View(spotId);
  ViewParts::SetText(view.amount, std::to_string(Stock(spotId, shoeId)));
  view.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  view.selling->SetActive(true);
  ViewParts::Play(view.icon, "ShoeFloating");
  selling_[spotId] = shoeId;
  staticUI->UpdateMoneyPerMin();
  Sale sale(spotId, shoeId);
  while (sale.Check(*saveManager)) {
    ViewParts::Play(view.ring, "ProgressCircle");
    float seconds = StatManager::ShoeSpotSellTimePerLvl(spotId, Level(spotId));
    if (engine::Animator* animator = view.ring->GetAnimator())
      animator->SetFloat("speed", 1.0f / seconds);
    co_await engine::WaitGame{seconds};
    if (!sale.Check(*saveManager)) continue;
    SaleResult sold =
        saveManager->Rules().Run([&sale](GameState& state) { return sale.Apply(state); });
    ViewParts::SetText(view.amount, std::to_string(sold.left));
    ViewParts::SetText(view.incomeLabel, "+" + Utils::SufixMoney(sold.money, saveManager->roomId));
    ViewParts::PlayDefault(view.income);
    UpdateBoxes(spotId);
    if (spotId == currentShoeSpotWindowId) UpdateShoeSell(spotId);
  }
  selling_[spotId] = -1;
  staticUI->UpdateMoneyPerMin();
  view.selling->SetActive(false);
  ChooseShoe(spotId, -1);
  for (int i = 0; i < kShoes; ++i) {
    if (Stock(spotId, i) > 0) {
      SellShoe(spotId, i, false);
      break;
    }
  }
}

void ShoeSpots::RemoveCurrentShoeSpotShoe(int spotId) {
  StopRoutine(sellings[spotId]);
  selling_[spotId] = -1;
  View(spotId).selling->SetActive(false);
  ChooseShoe(spotId, -1);
}

void ShoeSpots::ChooseShoe(int spotId, int shoeId) {
  saveManager->Rules().Run(
      [spotId, shoeId](GameState& state) { state.shoeSpotActiveShoeId[spotId] = shoeId; });
}

float ShoeSpots::IncomePerMinute() const {
  float total = 0;
  for (int s = 0; s < kSlots; ++s) {
    if (selling_[s] != -1)
      total += SpotEconomy::MoneyPerMinute(*saveManager, s, selling_[s], Level(s));
  }
  return total;
}

void ShoeSpots::UpdateShoeSell(int spotId) {
  ViewParts::EmptyList(GetEngine(), *shoeSpotWindowContent);
  int lvl = Level(spotId);
  int made = 0;
  for (int i = 0; i < kShoes; ++i) {
    if (Stock(spotId, i) <= 0) continue;
    engine::Node& node = GetEngine().Instantiate(*sellShoePref, *shoeSpotWindowContent);
    node.SetAsFirstSibling();
    ++made;
    ListEntryView entry = ListEntryView::Bind(node, "amount");
    entry.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(i);
    ViewParts::SetText(entry.price, Utils::SufixMoney(SpotEconomy::UnitPrice(*saveManager, i, lvl),
                                                      saveManager->roomId));
    ViewParts::SetText(entry.last, std::to_string(Stock(spotId, i)));
    entry.selected->SetActive(i == saveManager->shoeSpotActiveShoeId[spotId]);
    engine::Event& click = node.GetButton()->onClick;
    click.RemoveAllListeners();
    click.AddListener([this, spotId, i] { SellShoe(spotId, i, true); });
  }
  shoeSpotWindowContent->SetActive(made > 0);
}

void ShoeSpots::UpdateBoxes(int spotId) {
  const SpotView& view = View(spotId);
  // The piles only ever appear: once both show, the stock need not be counted.
  if (view.pile1->ActiveSelf() && view.pile2->ActiveSelf()) return;
  int64_t total = Warehouse::Total(*saveManager, spotId);
  if (total > kFirstPile) view.pile1->SetActive(true);
  if (total > kSecondPile) view.pile2->SetActive(true);
}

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
    float cost = SpotLevelUp(spotId).Cost(*saveManager);
    ViewParts::SetText(sellTime1,
                       Utils::OneDecimal(StatManager::ShoeSpotSellTimePerLvl(spotId, lvl + 1)));
    ViewParts::SetText(bonusPrice1, "+" +
                                        std::to_string(ShoeSpotBonusPercentagePerLvl(lvl + 1) -
                                                       ShoeSpotBonusPercentagePerLvl(lvl)) +
                                        "%");
    ViewParts::SetText(concurrent1,
                       "+" + std::to_string(StatManager::ShoeSpotConcurrentPerLvl(lvl + 1) -
                                            StatManager::ShoeSpotConcurrentPerLvl(lvl)));
    if (levelUpButton_.Mode() == BuyMode::kOne) {
      ViewParts::SetText(lvlUpBtn->FindChild("price"),
                         Utils::SufixMoney(cost, saveManager->roomId));
      lvlUpBtn->GetButton()->interactable = saveManager->cash >= cost;
    } else {
      ShowBuyAmountPrice(spotId);
    }
    engine::Event& click = lvlUpBtn->GetButton()->onClick;
    click.RemoveAllListeners();
    // A tap buys the levels of the buy amount, each through ShoeSpotLevelUp(spotId).
    click.AddListener([this] { levelUpButton_.Tap(); });
    ViewParts::SetText(textUpgrade, lvl > 0 ? "Upgrade" : "Unlock");
    lvlUpBtn->SetActive(true);
  }
  UpdateShoeSell(spotId);
  shoeSpotWindow->SetActive(true);
}

void ShoeSpots::ShowBuyAmountPrice(int spotId) {
  // x10 and max: the total of the levels a tap buys, and whether the cash pays for them.
  LevelPlan plan = BuyAmount::Plan(*saveManager, SpotLevelUp(spotId), levelUpButton_.Mode());
  ViewParts::SetText(lvlUpBtn->FindChild("price"),
                     Utils::SufixMoney(plan.cost, saveManager->roomId));
  lvlUpBtn->GetButton()->interactable = plan.affordable;
}

void ShoeSpots::ShoeSpotLevelUp(int spotId) {
  SpotLevelUp levelUp(spotId);
  if (!levelUp.Check(*saveManager)) return;
  int next =
      saveManager->Rules().Run([&levelUp](GameState& state) { return levelUp.Apply(state); });
  ShoeSpotSkin(spotId);
  const SpotView& view = View(spotId);
  ViewParts::SetText(view.level, std::to_string(next));
  if (next == 1) Unlocked(spotId);
  if (next == kMaxLevel) view.indicator->SetActive(false);
  ShowShoeSpotWindow(spotId);
  if (levelUpButton_.ClickDue())
    AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  if (saveManager->shoeSpotActiveShoeId[spotId] != -1) {
    staticUI->UpdateMoneyPerMin();
    staticUI->ShowMoneyPerMin(1);
  }
}

void ShoeSpots::Unlocked(int spotId) {
  const SpotView& view = View(spotId);
  view.root->GetImage()->color = kOpaque;
  view.box->SetActive(true);
  view.unlockPrice->SetActive(false);
  view.badge->SetActive(true);
  view.level->SetActive(true);
  robots->UnlockTier(spotId);
  // One more spot bought may open the next idle level.
  staticUI->HandleIdleLvlUpBtn();
  int line = GetEngine().GetPlatform().random->Range(0, 4);
  handmade->ShowChatCloud(kUnlockLines[line]);
}

void ShoeSpots::HandleLvlUpIndicators() {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s) {
    if (Level(s) == kMaxLevel) continue;
    bool affordable = saveManager->cash >= SpotLevelUp(s).Cost(*saveManager);
    engine::Node* indicator = View(s).indicator;
    if (affordable) {
      if (!indicator->ActiveInHierarchy()) {
        indicator->SetActive(true);
        if (s == currentShoeSpotWindowId) ShowShoeSpotWindow(s);
      }
    } else {
      indicator->SetActive(false);
    }
  }
  // At x10 and max the open window's total follows every change of cash.
  int open = currentShoeSpotWindowId;
  if (open >= 0 && levelUpButton_.Mode() != BuyMode::kOne && shoeSpotWindow->ActiveSelf() &&
      Level(open) < kMaxLevel) {
    ShowBuyAmountPrice(open);
  }
}

void ShoeSpots::UpdateShoeSpotWindowId(int id) {
  currentShoeSpotWindowId = id;
}

void ShoeSpots::ShoeSpotSkin(int i) {
  std::string look = Skins::SpotLook(Level(i), saveManager->spotSelectedSkin);
  engine::Sprite sprite = GetEngine().GetPlatform().resources->Load(look);
  if (!sprite) throw engine::ContentError("no spot look " + look);
  shoeSpots[i]->GetImage()->sprite = sprite;
}

void ShoeSpots::UpdateMaxLvlShoeSpotSkins() {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s) {
    if (Skins::SpotDressed(*saveManager, s)) ShoeSpotSkin(s);
  }
}

void ShoeSpots::IdleAfterPause() {
  for (int s = 0; s < kSlots && shoeSpots[s]; ++s)
    ShowSettled(s);
  if (OfflineSettlement::WelcomeDue(*saveManager, WelcomeBack::Earnings())) {
    welcomeBack->ShowWelcomeWindow();
  }
}

void ShoeSpots::ShowSettled(int spotId) {
  UpdateBoxes(spotId);
  int shoe = saveManager->shoeSpotActiveShoeId[spotId];
  if (selling_[spotId] != -1) {
    // The running cycle sells on; its label shows what is left of its shoe. When the
    // settlement sold that shoe out, the cycle finds no stock at its end and moves on.
    ViewParts::SetText(View(spotId).amount, std::to_string(Stock(spotId, selling_[spotId])));
  } else if (shoe != -1 && Level(spotId) > 0) {
    // The settlement moved an idle spot onto a shoe: nothing would ever sell it otherwise, as
    // arrivals of the same shoe only update the label.
    ChooseShoe(spotId, -1);
    SellShoe(spotId, shoe, false);
  }
  if (spotId == currentShoeSpotWindowId) UpdateShoeSell(spotId);
}

}  // namespace game
