/*
 * Sells the shoes that arrive at the current room's selling spots. AddShoe puts an arrival into a
 * spot's stock and wakes the spot if it is idle; StartSellingShoe then sells in timed rounds until
 * the stock of that shoe is gone, and moves on to another shoe in stock. The shoe a spot is on is
 * held twice: in the saved state, which outlives the scene, and in selling_, which tells what a
 * running cycle sells and feeds the income figure. Changes to the saved state go through the rule
 * runner, and the views are redrawn after them. Start must come before InitializeShoeSpots, which
 * needs the bound slots.
 */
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
#include "game/controllers/station/TimeAway.h"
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
// The body of a spot not yet bought is drawn at alpha 120 of 255, a little under half opaque;
// Unlocked puts it back to kOpaque.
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

// A reference into the process state, so a write through this name changes the value held there
// and not a copy in this class.
bool& ShoeSpots::finishedSetup = ProcessState::Current().spotsFinishedSetup;

int ShoeSpots::ShoeSpotBonusPercentagePerLvl(int lvl) {
  return SpotEconomy::BonusPercentage(*SaveManager::Instance, lvl);
}

// Level 0 means the spot is not bought; the methods here test for it before they sell or take in
// shoes.
int ShoeSpots::Level(int spotId) const {
  return saveManager->shoeSpotLevels[spotId];
}

// Returns a reference into the saved state itself, not a copy. Both ids index directly, so callers
// must keep them in range.
int& ShoeSpots::Stock(int spotId, int shoeId) const {
  return saveManager->shoeSpotsWarehouseAmounts[spotId][shoeId];
}

void ShoeSpots::Bind(engine::Binder& binder) {
  binder.Ref("robots", robots);
  binder.Ref("handmade", handmade);
  binder.Ref("staticUI", staticUI);
  binder.Ref("welcomeBack", welcomeBack);
  binder.Ref("loader", loader);
  window_.Bind(binder, "shoeSpotWindow", "shoeSpotWindowContent", "sellShoePref");
  // These three pairs stand in the same order as the stats built in ShowShoeSpotWindow: sell time,
  // bonus, concurrent. Change both together.
  window_.BindSheet(
      binder, "shoeSpotName",
      {{"sellTime", "sellTime1"}, {"bonusPrice", "bonusPrice1"}, {"concurrent", "concurrent1"}});
  levelUp_.Bind(binder);
}

// Reads the current room's view through Rooms::Instance, so Rooms must have awoken first. The
// loader goes up here and is lowered once the spots are set up.
void ShoeSpots::Start() {
  saveManager = SaveManager::Instance;
  loader->SetActive(true);
  slots_.Bind(ViewParts::Need(*Rooms::Instance->CurrentRoom(), "Spots"),
              [this](int spotId) { ShowShoeSpotWindow(spotId); });
  // Shoe ids start at 0, so idle has to be -1; slots left at zero would count as selling shoe 0 in
  // IncomePerMinute.
  selling_.fill(-1);
  window_.Start({});
  levelUp_.Start(
      *this, *saveManager, window_,
      {.maxLevel = kMaxLevel,
       .level = [this](int spotId) { return Level(spotId); },
       .rule = [](int spotId) { return SpotLevelUp(spotId); },
       .indicator =
           [this](int spotId) { return GetSpot(spotId) ? View(spotId).indicator : nullptr; },
       .buy = [this](int spotId) { ShoeSpotLevelUp(spotId); },
       .show = [this](int spotId) { ShowShoeSpotWindow(spotId); }});
}

// Brings each spot of the room to its saved state: a bought one gets its look, level and selling
// cycle, the others get the locked look and a price. The loop ends at the first slot without a
// spot, as GetSpot gives null there.
void ShoeSpots::InitializeShoeSpots(const OfflineSettlement::Settled& settled) {
  for (int s = 0; GetSpot(s); ++s) {
    int lvl = Level(s);
    const SpotView& view = View(s);
    if (lvl != 0) {
      ShoeSpotSkin(s);
      if (settled.spots[static_cast<size_t>(s)]) UpdateBoxes(s);
      int shoe = saveManager->shoeSpotActiveShoeId[s];
      // The cycle is started directly because SellShoe would return at once: the saved shoe
      // already equals the one asked for.
      if (shoe != -1) sellings_.Start(*this, s, StartSellingShoe(s, shoe));
      ViewParts::SetText(view.level, std::to_string(lvl));
      view.badge->SetActive(true);
      view.level->SetActive(true);
    } else {
      view.root->GetImage()->color = kLockedBody;
      view.box->SetActive(false);
      // The next goal reads from the floor: what the spot costs.
      levelUp_.ShowUnlockPrice(s, view.unlockPrice, view.unlockPriceLabel);
      robots->HideLockedTier(s);
    }
  }
  if (TimeAway::WelcomeDue(*saveManager)) welcomeBack->ShowWelcomeWindow();
  finishedSetup = true;
  // If the sign-in is still running the loader stays up, though finishedSetup is already set.
  if (GPGManager::finishedSignIn) loader->SetActive(false);
}

// Walks the room's tier limits upwards and stops at the first spot whose limit is not below the
// shoe id. With limits 4 and 9, shoe 4 goes to spot 0 and shoe 5 to spot 1.
void ShoeSpots::AddShoe(int shoeId) {
  int room = saveManager->roomId;
  int s = 0;
  int spots = std::min(kSlots, StatManager::tierColumns);
  while (s < spots && GetSpot(s) && StatManager::shoeTiers[room][s] < shoeId)
    ++s;
  // No spot of this room takes the shoe: it is lost.
  if (s >= spots || !GetSpot(s) || shoeId < 0 || shoeId >= kShoes) return;
  // A spot that is not bought takes nothing: its tier's belt is off the floor, and a shoe that
  // reaches it all the same is lost.
  if (Level(s) == 0) return;
  int stock = saveManager->Rules().Run(
      [s, shoeId](GameState& state) { return Warehouse::AddOne(state, s, shoeId); });
  int selling = saveManager->shoeSpotActiveShoeId[s];
  // A saved shoe does not prove that a cycle runs, hence the second test. Setting the choice to -1
  // first keeps SellShoe from taking the shoe for the one already on sale. A spot busy with
  // another shoe only gains stock here.
  if (selling == -1 || !sellings_.EverStarted(s)) {
    ChooseShoe(s, -1);
    SellShoe(s, shoeId, false);
  } else if (selling == shoeId) {
    ViewParts::SetText(View(s).amount, std::to_string(stock));
  }
  if (s == window_.shown) UpdateShoeSell(s);
  UpdateBoxes(s);
}

// Puts a spot onto a shoe. A manual call is a tap in the window's list: it stops the running cycle
// first, plays a click and compares earnings. Other calls come when the spot has no shoe chosen,
// and they show direction 1.
void ShoeSpots::SellShoe(int spotId, int shoeId, bool manual) {
  // A spot not bought sells nothing: its cycle would end at once and start again without end.
  if (Level(spotId) == 0) return;
  int previous = saveManager->shoeSpotActiveShoeId[spotId];
  if (shoeId == previous) return;
  if (previous != -1 && manual) RemoveCurrentShoeSpotShoe(spotId);
  ChooseShoe(spotId, shoeId);
  if (spotId == window_.shown) UpdateShoeSell(spotId);
  int direction = 1;
  if (manual) {
    AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
    int lvl = Level(spotId);
    // Both figures are negated, so the comparison reads backwards: going from 5 to 8 per cycle
    // tests -5 <= -8, which is false and gives 1; going from 8 to 5 gives 2. The -1 stands in when
    // the spot had no shoe.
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
  sellings_.Start(*this, spotId, StartSellingShoe(spotId, shoeId));
}

// One spot's selling cycle as a coroutine. Each round waits out the sell time, applies one sale
// and redraws; when the sale can no longer be made, the spot goes idle and looks for other stock.
engine::Routine ShoeSpots::StartSellingShoe(int spotId, int shoeId) {
  const SpotView& view = View(spotId);
  ViewParts::SetText(view.amount, std::to_string(Stock(spotId, shoeId)));
  view.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  view.selling->SetActive(true);
  ViewParts::Play(view.icon, "ShoeFloating");
  // Set before the money display is updated, because IncomePerMinute counts only spots whose entry
  // here is not -1.
  selling_[spotId] = shoeId;
  staticUI->UpdateMoneyPerMin();
  Sale sale(spotId, shoeId);
  while (sale.Check(*saveManager)) {
    // The level is read again each round, so a level-up changes the length of the next round, not
    // of the one in progress.
    float seconds = StatManager::ShoeSpotSellTimePerLvl(spotId, Level(spotId));
    co_await StationCycles<kSlots>::Round(view.ring, seconds);
    // The state may have changed during the wait, for instance through a settlement of time away,
    // so the sale is checked again before it is applied. On failure the loop condition ends the
    // cycle.
    if (!sale.Check(*saveManager)) continue;
    SaleResult sold =
        saveManager->Rules().Run([&sale](GameState& state) { return sale.Apply(state); });
    ViewParts::SetText(view.amount, std::to_string(sold.left));
    ViewParts::SetText(view.incomeLabel, "+" + Utils::SufixMoney(sold.money, saveManager->roomId));
    ViewParts::PlayDefault(view.income);
    UpdateBoxes(spotId);
    if (spotId == window_.shown) UpdateShoeSell(spotId);
  }
  selling_[spotId] = -1;
  staticUI->UpdateMoneyPerMin();
  view.selling->SetActive(false);
  ChooseShoe(spotId, -1);
  for (int i = 0; i < kShoes; ++i) {
    if (Stock(spotId, i) > 0) {
      // SellShoe starts a new cycle for this same spot, so it has to be the last thing this one
      // does. The lowest shoe id in stock wins.
      SellShoe(spotId, i, false);
      break;
    }
  }
}

// A stopped cycle never reaches its own closing steps, so they are repeated here. The round in
// progress earns nothing, as a sale is applied only after its wait. No new shoe is picked; that is
// left to the caller.
void ShoeSpots::RemoveCurrentShoeSpotShoe(int spotId) {
  sellings_.Stop(*this, spotId);
  selling_[spotId] = -1;
  View(spotId).selling->SetActive(false);
  ChooseShoe(spotId, -1);
}

void ShoeSpots::ChooseShoe(int spotId, int shoeId) {
  saveManager->Rules().Run(
      [spotId, shoeId](GameState& state) { state.shoeSpotActiveShoeId[spotId] = shoeId; });
}

// Counts by selling_ and not by the saved choice, so a spot with a saved shoe but no running cycle
// adds nothing.
float ShoeSpots::IncomePerMinute() const {
  float total = 0;
  for (int s = 0; s < kSlots; ++s) {
    if (selling_[s] != -1)
      total += SpotEconomy::MoneyPerMinute(*saveManager, s, selling_[s], Level(s));
  }
  return total;
}

// Rebuilds the window's list from nothing, one entry for each shoe in stock. It is called after
// arrivals, sales and shoe changes, but there only for the spot the window shows.
void ShoeSpots::UpdateShoeSell(int spotId) {
  window_.ClearList(GetEngine());
  int lvl = Level(spotId);
  int made = 0;
  for (int i = 0; i < kShoes; ++i) {
    if (Stock(spotId, i) <= 0) continue;
    engine::Node& node = window_.NewEntry(GetEngine());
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
  window_.ShowList(made);
}

void ShoeSpots::UpdateBoxes(int spotId) {
  const SpotView& view = View(spotId);
  // The piles only ever appear: once both show, the stock need not be counted.
  if (view.pile1->ActiveSelf() && view.pile2->ActiveSelf()) return;
  int64_t total = Warehouse::Total(*saveManager, spotId);
  // The limits are exclusive: 50 shoes show no pile, 51 show the first and 101 show both.
  if (total > kFirstPile) view.pile1->SetActive(true);
  if (total > kSecondPile) view.pile2->SetActive(true);
}

void ShoeSpots::ShowShoeSpotWindow(int spotId) {
  int lvl = Level(spotId);
  auto sellTime = [spotId](int l) { return StatManager::ShoeSpotSellTimePerLvl(spotId, l); };
  auto bonus = [](int l) { return ShoeSpotBonusPercentagePerLvl(l); };
  auto concurrent = [](int l) { return StatManager::ShoeSpotConcurrentPerLvl(l); };
  std::vector<StationWindow::Stat> stats = {{Utils::OneDecimal(sellTime(lvl)), ""},
                                            {"+" + std::to_string(bonus(lvl)) + "%", ""},
                                            {std::to_string(concurrent(lvl)), ""}};
  // At the top level there is no next one to look up, so the next column stays empty. Sell time
  // shows its new value, while the other two show the gain: a bonus going from 10 to 15 reads +10%
  // and +5%.
  if (lvl != kMaxLevel) {
    stats[0].next = Utils::OneDecimal(sellTime(lvl + 1));
    stats[1].next = "+" + std::to_string(bonus(lvl + 1) - bonus(lvl)) + "%";
    stats[2].next = "+" + std::to_string(concurrent(lvl + 1) - concurrent(lvl));
  }
  window_.ShowSheet("ShoeSpot " + std::to_string(spotId + 1), lvl, stats);
  levelUp_.ShowButton(spotId);
  UpdateShoeSell(spotId);
  window_.Open(spotId);
}

void ShoeSpots::ShoeSpotLevelUp(int spotId) {
  int next = levelUp_.Buy(*saveManager, SpotLevelUp(spotId));
  // Refused: at the top, or the cash short.
  if (next == 0) return;
  ShoeSpotSkin(spotId);
  const SpotView& view = View(spotId);
  ViewParts::SetText(view.level, std::to_string(next));
  if (next == 1) Unlocked(spotId);
  if (next == kMaxLevel) view.indicator->SetActive(false);
  levelUp_.Bought(spotId);
  // A spot's level enters its income per minute, so the figure is refreshed only when the spot has
  // a shoe to sell.
  if (saveManager->shoeSpotActiveShoeId[spotId] != -1) {
    staticUI->UpdateMoneyPerMin();
    staticUI->ShowMoneyPerMin(1);
  }
}

// Reverses what InitializeShoeSpots did to a locked spot and has the robots open the matching
// tier, so both places must change together.
void ShoeSpots::Unlocked(int spotId) {
  const SpotView& view = View(spotId);
  view.root->GetImage()->color = kOpaque;
  view.box->SetActive(true);
  levelUp_.ShowUnlockPrice(spotId, view.unlockPrice, view.unlockPriceLabel);
  view.badge->SetActive(true);
  view.level->SetActive(true);
  robots->UnlockTier(spotId);
  // One more spot bought may open the next idle level.
  staticUI->HandleIdleLvlUpBtn();
  // The upper bound is exclusive: the draw is 0 to 3, one for each entry of kUnlockLines. A line
  // added there needs this bound raised.
  int line = GetEngine().GetPlatform().random->Range(0, 4);
  handmade->ShowChatCloud(kUnlockLines[line]);
}

void ShoeSpots::HandleLvlUpIndicators() {
  levelUp_.ShowAffordable();
}

// The shown id decides whether arrivals and sales also redraw the list, so it has to follow the
// window.
void ShoeSpots::UpdateShoeSpotWindowId(int id) {
  window_.shown = id;
}

void ShoeSpots::ShoeSpotSkin(int i) {
  std::string look = Skins::SpotLook(Level(i), saveManager->spotSelectedSkin);
  engine::Sprite sprite = GetEngine().GetPlatform().resources->Load(look);
  // A missing picture stops with an error that names it, before the spot's image is touched.
  if (!sprite) throw engine::ContentError("no spot look " + look);
  GetSpot(i)->GetImage()->sprite = sprite;
}

void ShoeSpots::UpdateMaxLvlShoeSpotSkins() {
  for (int s = 0; GetSpot(s); ++s) {
    if (Skins::SpotDressed(*saveManager, s)) ShoeSpotSkin(s);
  }
}

// Only brings the views into line: the time away has been settled by the robots' controller before
// this runs.
void ShoeSpots::IdleAfterPause() {
  for (int s = 0; GetSpot(s); ++s)
    ShowSettled(s);
  if (TimeAway::WelcomeDue(*saveManager)) welcomeBack->ShowWelcomeWindow();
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
  if (spotId == window_.shown) UpdateShoeSell(spotId);
}

}  // namespace game
