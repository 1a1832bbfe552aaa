/*
 * Runs the robots of the current room: their production, their window, their level-ups and their
 * looks. InitializeRobots settles the time away and then starts one production routine for each
 * unlocked robot that has a shoe; each routine waits out a round, takes a batch and sends its
 * shoes onto the belt through ToWarehouse. Taps in the robot window lead to MakeShoe, which swaps
 * the routine, or to RobotLevelUp. The save holds each robot's level and active shoe, where level
 * 0 means locked and shoe -1 means none, and the views are updated to follow it.
 */
#include "game/controllers/Robots.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Scene.h"
#include "game/controllers/Blueprinter.h"
#include "game/controllers/ObjectPooler.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/ResourceManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/controllers/station/TimeAway.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/production/Batch.h"
#include "game/rules/production/RobotLevelUp.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/views/parts/ListEntryView.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// How often a batch's shoes leave the robot.
constexpr double kShipInterval = 0.35;
const engine::Color kLockedShoeTint{120, 120, 120, 255};
const engine::Color kSilhouette{0, 0, 0, 255};

}  // namespace

void Robots::Bind(engine::Binder& binder) {
  binder.Ref("shoeSpots", shoeSpots);
  binder.Ref("staticUI", staticUI);
  binder.Ref("blueprinter", blueprinter);
  window_.Bind(binder, "robotWindow", "robotWindowContent", "makeShoePref");
  window_.BindSheet(binder, "robotName",
                    {{"makeTime", "makeTime1"}, {"concurrent", "concurrent1"}});
  binder.Ref("tierText", tierText);
  levelUp_.Bind(binder);
  struct SpriteSet {
    const char* field;
    std::vector<engine::Sprite>* sprites;
    int set;
  };
  // Each skin's three sets, each at least as long as the looks it dresses need.
  const SpriteSet sets[] = {
      {"sprite1Default", &sprite1Default, 1},   {"sprite1Violet", &sprite1Violet, 1},
      {"sprite1Stylized", &sprite1Stylized, 1}, {"sprite1Gold", &sprite1Gold, 1},
      {"sprite2Default", &sprite2Default, 2},   {"sprite2Violet", &sprite2Violet, 2},
      {"sprite2Stylized", &sprite2Stylized, 2}, {"sprite2Gold", &sprite2Gold, 2},
      {"sprite3Default", &sprite3Default, 3},   {"sprite3Violet", &sprite3Violet, 3},
      {"sprite3Stylized", &sprite3Stylized, 3}, {"sprite3Gold", &sprite3Gold, 3},
  };
  // RobotSkin indexes these lists without a bounds check, so a set that is too short is reported
  // here, at binding, with the number it holds and the number needed.
  for (const SpriteSet& entry : sets) {
    binder.Sprites(entry.field, *entry.sprites);
    size_t needed = RobotView::SpritesOfSet(entry.set);
    if (entry.sprites->size() < needed) {
      binder.Fail(entry.field, "holds " + std::to_string(entry.sprites->size()) +
                                   " sprites, the looks need " + std::to_string(needed));
    }
  }
}

void Robots::Start() {
  saveManager = SaveManager::Instance;
  // The hook captures this object, which is why OnDestroy takes it back.
  saveManager->SetReturn([this] { IdleAfterPause(); });
  engine::Node* room = Rooms::Instance->CurrentRoom();
  slots_.Bind(ViewParts::Need(*room, "Robots"), [this](int robotId) { ShowRobotWindow(robotId); });
  // Conveyors are held last tier first.
  engine::Node& conveyors = ViewParts::Need(*room, "Conveyors");
  size_t count = conveyors.ChildCount();
  for (size_t i = 0; i < count && i < spotConveyors.size(); ++i) {
    // Reversing the order makes the index equal the tier: with four conveyors, child 3 lands in
    // slot 0 and child 0 in slot 3. UnlockTier and HideLockedTier rely on that.
    spotConveyors[i] = conveyors.Child(count - 1 - i);
  }
  window_.Start({});
  // The level-up helper knows nothing of robots; it reaches them through these callbacks. The
  // indicator callback returns null for a slot without a robot, because View may only be asked for
  // robots that exist.
  levelUp_.Start(
      *this, *saveManager, window_,
      {.maxLevel = kMaxLevel,
       .level = [this](int robotId) { return Level(robotId); },
       .rule = [](int robotId) { return game::RobotLevelUp(robotId, false); },
       .indicator =
           [this](int robotId) { return GetRobot(robotId) ? View(robotId).indicator : nullptr; },
       .buy = [this](int robotId) { RobotLevelUp(robotId, false); },
       .show = [this](int robotId) { ShowRobotWindow(robotId); }});
}

void Robots::OnDestroy() {
  // Cleared only while the same save manager is still the current one. The pointer is null if
  // Start never ran, and comparing with Instance first avoids calling a manager that has been
  // replaced.
  if (saveManager && SaveManager::Instance == saveManager) saveManager->SetReturn(nullptr);
}

int Robots::Level(int robotId) const {
  return saveManager->robotLevels[robotId];
}

void Robots::ShowUnlockedParts(const RobotView& view) {
  view.ring->SetActive(true);
  view.level->SetActive(true);
}

void Robots::ShowUnlockPrice(int robotId) {
  const RobotView& view = View(robotId);
  levelUp_.ShowUnlockPrice(robotId, view.unlockPrice, view.unlockPriceLabel);
}

void Robots::ShowLevel(const RobotView& view, int lvl) {
  ViewParts::SetText(view.level, std::to_string(lvl));
}

void Robots::InitializeRobots() {
  // The time away is settled whole before anything starts: every robot, then every spot.
  OfflineSettlement::Settled settled =
      TimeAway::Settle(*saveManager, OfflineSettlement::Away::kAtStart);
  // Stops at the first slot without a robot, so the room's robots must fill the slots from 0
  // without gaps.
  for (int r = 0; GetRobot(r); ++r) {
    const RobotView& view = View(r);
    RobotSkin(r);
    int lvl = Level(r);
    ShowUnlockPrice(r);
    if (lvl > 0) {
      view.locked->SetActive(false);
      ShowUnlockedParts(view);
      view.Band(lvl)->SetActive(true);
      // The level's band is already showing at this point; the production routine looks up that
      // band's animator to set it moving.
      if (saveManager->robotActiveShoeId[r] != -1) {
        productions_.Start(*this, r, StartShoeProduction(r));
      }
    }
    ShowLevel(view, lvl);
  }
  // The spots come last and receive the settlement's result, so the time away is not settled a
  // second time for them.
  shoeSpots->InitializeShoeSpots(settled);
}

// Produces for one robot until it is stopped from outside; the loop has no end of its own.
// MakeShoe stops the old routine before starting another, so a robot has one at a time.
engine::Routine Robots::StartShoeProduction(int robotId) {
  const RobotView& view = View(robotId);
  if (engine::Animator* band = view.Band(Level(robotId))->GetAnimator()) {
    band->SetBool("inProduction", true);
  }
  view.status->SetActive(true);
  int tier = FindRobotTier(robotId);
  // Lives outside the loop, so the same batch object serves each round of this routine.
  Batch batch(robotId);
  while (true) {
    // The level is read again each round, so a level-up bought in the middle of a round changes
    // the make time from the next round on.
    float seconds = StatManager::RobotMakeTimePerLvl(saveManager->roomId, tier, Level(robotId));
    co_await StationCycles<kSlots>::Round(view.status, seconds);
    // A failed check takes nothing and does not end production: the robot waits another full round
    // and checks again.
    if (!batch.Check(*saveManager)) continue;
    BatchOrder order = batch.Take(*saveManager);
    // A routine of its own, so the next round starts at once instead of waiting until the whole
    // batch has left the robot.
    StartRoutine(ToWarehouse(order.shoeId, robotId, order.amount));
  }
}

// Puts one shoe on the belt, then starts itself again for the rest. A batch of 3 sends a shoe at
// once, one after 0.35 and the last after 0.7 seconds of game time. The amount must be at least 1,
// since the first shoe leaves before it is looked at.
engine::Routine Robots::ToWarehouse(int shoeId, int robotId, int amount) {
  engine::Node* shoe = ObjectPooler::Instance->GetFromPool();
  // The robot's drop point, within the robot container (whose frame the shoe container shares),
  // with a little scatter along the belt.
  engine::Vec2 at = GetRobot(robotId)->LocalPosition() + View(robotId).drop->LocalPosition();
  int jitter = GetEngine().GetPlatform().random->Range(-30, 30);
  // A pooled node still has the place and the picture of its last ride, so both are set anew.
  shoe->SetLocalPosition({at.x, at.y + static_cast<float>(jitter)});
  shoe->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  if (amount > 1) {
    co_await engine::WaitGame{kShipInterval};
    StartRoutine(ToWarehouse(shoeId, robotId, amount - 1));
  }
}

void Robots::UpdateShoeMake(int robotId) {
  window_.ClearList(GetEngine());
  int room = saveManager->roomId;
  int tier = FindRobotTier(robotId);
  // The table holds the last shoe id of each tier, so a tier starts one past the tier before. If
  // tiers 0 and 1 ended at 4 and 9, tier 1 would run from 5 to 9.
  int first = tier == 0 ? 0 : StatManager::shoeTiers[room][tier - 1] + 1;
  int last = StatManager::shoeTiers[room][tier];
  int made = 0;
  for (int i = 0; first + i <= last; ++i) {
    int id = first + i;
    bool owned = saveManager->unlockedShoes[id];
    // Of the shoes not yet printed only the tier's first shows, as a way to the printer.
    if (!owned && i != 0) continue;
    FillShoeEntry(robotId, id, owned);
    ++made;
  }
  window_.ShowList(made);
}

// Fills one entry in one of three ways. A shoe not yet printed comes first, even on a locked
// robot; then an unlocked robot's entry with its price and a tap that starts the shoe; last a
// locked robot's entry, which gets no tap at all.
void Robots::FillShoeEntry(int robotId, int shoeId, bool owned) {
  engine::Node& node = window_.NewEntry(GetEngine());
  ListEntryView entry = ListEntryView::Bind(node, "lock");
  entry.icon->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  engine::Event& click = node.GetButton()->onClick;
  click.RemoveAllListeners();
  if (!owned) {
    // A black silhouette with a lock that leads to the printer.
    entry.icon->GetImage()->color = kSilhouette;
    entry.price->SetActive(false);
    entry.last->SetActive(true);
    click.AddListener([this] {
      blueprinter->ShowBlueprintWindow();
      window_.Hide();
    });
  } else if (Level(robotId) > 0) {
    ViewParts::SetText(entry.price,
                       Utils::SufixMoney(StatManager::ShoeSellPrice(saveManager->roomId, shoeId),
                                         saveManager->roomId));
    entry.selected->SetActive(shoeId == saveManager->robotActiveShoeId[robotId]);
    click.AddListener([this, robotId, shoeId] { MakeShoe(robotId, shoeId); });
  } else {
    // A locked robot shows what it will make, greyed and without prices.
    entry.icon->GetImage()->color = kLockedShoeTint;
    entry.price->SetActive(false);
  }
}

void Robots::MakeShoe(int robotId, int shoeId) {
  // Tapping the shoe already being made must not restart its round.
  if (shoeId == saveManager->robotActiveShoeId[robotId]) return;
  // Stops the old routine while the old shoe is still the active one; only then is the new shoe
  // stored.
  if (saveManager->robotActiveShoeId[robotId] != -1) RemoveCurrentShoeSpotShoe(robotId);
  saveManager->Rules().Run(
      [robotId, shoeId](GameState& state) { state.robotActiveShoeId[robotId] = shoeId; });
  // Rebuilt after the save has changed, because the selected mark is read from the robot's active
  // shoe there.
  UpdateShoeMake(robotId);
  productions_.Start(*this, robotId, StartShoeProduction(robotId));
  AudioManager& audio = *AudioManager::Instance;
  audio.PlaySFX(audio.click, 0.3f);
  audio.PlaySFX(audio.robotMakeNewShoe, 0.3f);
}

void Robots::RemoveCurrentShoeSpotShoe(int robotId) {
  productions_.Stop(*this, robotId);
  View(robotId).status->SetActive(false);
  saveManager->Rules().Run([robotId](GameState& state) { state.robotActiveShoeId[robotId] = -1; });
}

engine::Node* Robots::GetRobot(int i) const {
  return slots_.Node(i);
}

// Marks a robot until its window is next opened; ShowRobotWindow takes the marker away.
void Robots::ShowNewShoeMarker(int robotId) {
  if (GetRobot(robotId)) View(robotId).newShoe->SetActive(true);
}

int Robots::FindRobotTier(int robotId) const {
  return StatManager::RobotTierOfRobot(saveManager->roomId, robotId);
}

void Robots::UnlockTier(int tier) {
  // Guards the conveyor only. A tier without a conveyor still goes on to UpdateRobotState, which
  // checks the tier against its own table.
  if (tier >= 0 && tier < kConveyorSlots && spotConveyors[tier])
    spotConveyors[tier]->SetActive(true);
  UpdateRobotState(tier, true);
}

void Robots::HideLockedTier(int tier) {
  if (tier >= 0 && tier < kConveyorSlots && spotConveyors[tier]) {
    spotConveyors[tier]->SetActive(false);
  }
  UpdateRobotState(tier, false);
}

void Robots::UpdateRobotState(int tier, bool setActive) {
  int room = saveManager->roomId;
  if (tier < 0 || tier >= StatManager::tierColumns) return;
  // Columns past the room's last tier hold 0.
  if (tier > 0 && StatManager::robotTiers[room][tier] == 0) return;
  // As with shoes, the table holds the last robot id of each tier: ends of 2 and 5 would give tier
  // 1 the robots 3 to 5.
  int first = tier == 0 ? 0 : StatManager::robotTiers[room][tier - 1] + 1;
  int last = StatManager::robotTiers[room][tier];
  // Opening a tier asks for a free level-up of its first robot, so the player need not buy that
  // one. Tier 0 gets none here.
  if (setActive && tier > 0) RobotLevelUp(first, true);
  for (int id = first; id <= last && id < kSlots; ++id) {
    if (engine::Node* robot = GetRobot(id)) robot->SetActive(setActive);
  }
}

void Robots::ShowRobotWindow(int robotId) {
  int lvl = Level(robotId);
  int tier = FindRobotTier(robotId);
  int room = saveManager->roomId;
  auto makeTime = [&](int l) { return StatManager::RobotMakeTimePerLvl(room, tier, l); };
  auto concurrent = [](int l) { return StatManager::RobotStatConcurrentPerLvl(l); };
  std::vector<StationWindow::Stat> stats = {{Utils::OneDecimal(makeTime(lvl)), ""},
                                            {std::to_string(concurrent(lvl)), ""}};
  // At the top there is no next level to read. Below it the make time shows the next value whole,
  // while the concurrent stat shows the gain: going from 2 to 3 reads "+1".
  if (lvl != kMaxLevel) {
    stats[0].next = Utils::OneDecimal(makeTime(lvl + 1));
    stats[1].next = "+" + std::to_string(concurrent(lvl + 1) - concurrent(lvl));
  }
  window_.ShowSheet("Robot " + std::to_string(robotId + 1), lvl, stats);
  // Tiers count from 0 in the code and from 1 on screen, with the room's extra visual tiers added
  // on top.
  ViewParts::SetText(tierText,
                     "Tier " + std::to_string(tier + Blueprinter::AddExtraVisualTier(room) + 1));
  levelUp_.ShowButton(robotId);
  UpdateShoeMake(robotId);
  window_.Open(robotId);
  engine::Node* marker = View(robotId).newShoe;
  if (marker->ActiveSelf()) marker->SetActive(false);
}

void Robots::RobotLevelUp(int robotId, bool free) {
  // The method's name hides the rule of the same name, hence the game:: prefix. Buy returns the
  // level reached, or 0 when nothing was bought.
  int next = levelUp_.Buy(*saveManager, game::RobotLevelUp(robotId, free));
  // Refused: at the top, or the cash short.
  if (next == 0) return;
  const RobotView& view = View(robotId);
  ShowLevel(view, next);
  bool making = saveManager->robotActiveShoeId[robotId] != -1;
  if (next == 1) {
    ShowUnlockPrice(robotId);
    view.locked->SetActive(false);
    view.bands[0]->SetActive(true);
    ShowUnlockedParts(view);
  } else if (next == 10 || next == 20) {
    // Band takes a level, so the level before gives the band to hide: at 10, that of level 9 goes
    // and that of level 10 appears.
    view.Band(next - 1)->SetActive(false);
    engine::Node* band = view.Band(next);
    band->SetActive(true);
    // The running routine set this flag only once, on the old band, so the new band has to be told
    // that production is under way.
    if (making && band->GetAnimator()) band->GetAnimator()->SetBool("inProduction", true);
  } else if (next == kMaxLevel) {
    view.indicator->SetActive(false);
  }
  if (!free) levelUp_.Bought(robotId);
}

void Robots::HandleLvlUpIndicators() {
  levelUp_.ShowAffordable();
}

void Robots::UpdateRobotWindowId(int id) {
  window_.shown = id;
}

// Dresses one robot in the selected skin, in each of its four looks, so a later change of band
// needs no new sprites. A skin number other than 1, 2 or 3 gives the default.
void Robots::RobotSkin(int i) {
  const std::vector<engine::Sprite>* s1 = &sprite1Default;
  const std::vector<engine::Sprite>* s2 = &sprite2Default;
  const std::vector<engine::Sprite>* s3 = &sprite3Default;
  switch (saveManager->robotSelectedSkin) {
    case 1:
      s1 = &sprite1Violet, s2 = &sprite2Violet, s3 = &sprite3Violet;
      break;
    case 2:
      s1 = &sprite1Stylized, s2 = &sprite2Stylized, s3 = &sprite3Stylized;
      break;
    case 3:
      s1 = &sprite1Gold, s2 = &sprite2Gold, s3 = &sprite3Gold;
      break;
    default:
      break;
  }
  // Indexed by look: the first two share set 1, the third uses set 2 and the fourth set 3. With
  // skin 3, look 2 is dressed from sprite2Gold.
  const std::vector<engine::Sprite>* sets[] = {s1, s1, s2, s3};
  for (int look = 0; look < 4; ++look) {
    for (const RobotView::Dressed& part : View(i).skinParts[look]) {
      part.image->sprite = (*sets[look])[part.sprite];
    }
  }
}

void Robots::UpdateRobotSkins() {
  for (int r = 0; GetRobot(r); ++r)
    RobotSkin(r);
}

// The routines that were waiting when the game went to the background carry on from where they
// stood; the settlement neither starts nor stops one.
void Robots::IdleAfterPause() {
  // Settled before the spots are refreshed, so they start from the save as the time away left it.
  TimeAway::Settle(*saveManager, OfflineSettlement::Away::kOnReturn);
  shoeSpots->IdleAfterPause();
}

}  // namespace game
