/*
 * Runs the shoe-making robots of the current room: their looks, production loops, window and
 * level-ups. Start collects the robots and conveyors from the room, and InitializeRobots then
 * restores each robot from its saved level and active shoe. A working robot loops in
 * StartShoeProduction and hands each batch to ToWarehouse, while MakeShoe changes the shoe by
 * stopping one loop and starting another. Levels, cash and shoe ids live in SaveManager, and a
 * level-up refreshes the display, which calls back into HandleLvlUpIndicators.
 */
#include "game/production/Robots.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Scene.h"
#include "game/balance/StatManager.h"
#include "game/balance/Utils.h"
#include "game/hud/StaticUI.h"
#include "game/production/ObjectPooler.h"
#include "game/progression/Blueprinter.h"
#include "game/progression/Rooms.h"
#include "game/selling/ShoeSpots.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ResourceManager.h"
#include "game/shell/ViewParts.h"
#include "game/state/SaveManager.h"

namespace game {

namespace {

// Looks of a robot view: the locked look, then the level bands 1 to 3.
constexpr int kLockedLook = 0;
// The indicator and the new-shoe marker are siblings of the four looks, so Look reaches them too,
// with the indexes that follow looks 0 to 3.
constexpr int kIndicator = 4;
constexpr int kNewShoeMarker = 5;
// How far beside its robot a shipped shoe is put down, and how the ring fills.
constexpr float kShipOffset = 120;
// Game seconds between the shoes of one batch: a batch of 4 appears at 0, 0.35, 0.70 and 1.05.
constexpr double kShipInterval = 0.35;
const engine::Color kLockedShoeTint{120, 120, 120, 255};
const engine::Color kSilhouette{0, 0, 0, 255};

// Which part of each look wears which sprite of its skin set: the locked look and band 1 wear
// set 1, band 2 set 2, band 3 set 3.
struct SkinPart {
  // Null in the entries that fill up a shorter row; RobotSkin skips those.
  const char* path;
  size_t sprite;
};
// The row number is the look index. Rows hold up to 8 parts, and a row of 5 ends in 3 zeroed
// entries, so no count is kept.
const SkinPart kSkinParts[4][8] = {
    {{"#0", 0}, {"#1/#0", 3}, {"#1/#1/#0", 1}, {"#1/#1/#1/#0", 2}, {"#1/#1/#1/#1", 4}},
    {{"#1", 0}, {"#2/#0", 3}, {"#2/#1/#0", 1}, {"#2/#1/#1/#0", 2}, {"#2/#1/#1/#1", 4}},
    {{"#2", 2},
     {"#2/#0", 5},
     {"#2/#0/#0", 0},
     {"#2/#0/#0/#0/#0", 3},
     {"#2/#0/#0/#0/#1", 1},
     {"#2/#0/#0/#1/#0", 4},
     {"#2/#0/#0/#1/#1", 6}},
    {{"#2", 2},
     {"#2/#0", 4},
     {"#2/#0/#0", 0},
     {"#2/#0/#0/#0/#0", 5},
     {"#2/#0/#0/#0/#1", 1},
     {"#2/#0/#0/#1", 3},
     {"#2/#0/#0/#2/#0", 6},
     {"#2/#0/#0/#2/#1", 7}},
};

// Sets the sprite of the part at `path` below a look, when it has an image and the set has it.
void Dress(engine::Node* look, const char* path, const std::vector<engine::Sprite>& set,
           size_t index) {
  // A sprite that cannot be set stays as it was, so an optional skin set may be empty or short
  // without failing here.
  engine::Node* part = look->Find(path);
  if (part && part->GetImage() && index < set.size()) part->GetImage()->sprite = set[index];
}

}  // namespace

void Robots::Bind(engine::Binder& binder) {
  binder.Ref("shoeSpots", shoeSpots);
  binder.Ref("staticUI", staticUI);
  binder.Ref("robotWindow", robotWindow);
  binder.Ref("robotWindowContent", robotWindowContent);
  binder.Template("makeShoePref", makeShoePref);
  binder.Ref("robotName", robotName);
  binder.Ref("level", level);
  binder.Ref("tierText", tierText);
  binder.Ref("makeTime", makeTime);
  binder.Ref("makeTime1", makeTime1);
  binder.Ref("concurrent", concurrent);
  binder.Ref("concurrent1", concurrent1);
  binder.Ref("textUpgrade", textUpgrade);
  binder.Ref("lvlUpBtn", lvlUpBtn);
  binder.Sprites("sprite1Default", sprite1Default);
  binder.Sprites("sprite2Default", sprite2Default);
  binder.Sprites("sprite3Default", sprite3Default);
  // The other skins' sets may come later than the Default ones.
  for (auto [field, set] : {std::pair{"sprite1Violet", &sprite1Violet},
                            {"sprite1Stylized", &sprite1Stylized},
                            {"sprite1Gold", &sprite1Gold},
                            {"sprite2Violet", &sprite2Violet},
                            {"sprite2Stylized", &sprite2Stylized},
                            {"sprite2Gold", &sprite2Gold},
                            {"sprite3Violet", &sprite3Violet},
                            {"sprite3Stylized", &sprite3Stylized},
                            {"sprite3Gold", &sprite3Gold}}) {
    binder.OptionalSprites(field, *set);
  }
}

// Must run before InitializeRobots, which needs the manager and the robot slots filled here. The
// loops over the robots stop at the first null slot, so the slots are filled without gaps, in
// child order.
void Robots::Start() {
  saveManager = SaveManager::Instance;
  saveManager->SetRobots(this);
  engine::Node* room = Rooms::Instance->CurrentRoom();
  engine::Node* container = room->FindChild("Robots");
  for (size_t i = 0; i < container->ChildCount() && i < robots.size(); ++i) {
    robots[i] = container->Child(i);
    int robotId = static_cast<int>(i);
    engine::Event& click = robots[i]->GetButton()->onClick;
    click.RemoveAllListeners();
    click.AddListener([this, robotId] { ShowRobotWindow(robotId); });
  }
  // Conveyors are held last tier first.
  engine::Node* conveyors = room->FindChild("Conveyors");
  size_t count = conveyors->ChildCount();
  for (size_t i = 0; i < count && i < spotConveyors.size(); ++i) {
    // With 4 conveyors, slot 0 takes child 3 and slot 3 takes child 0, which leaves the array
    // indexed by tier.
    spotConveyors[i] = conveyors->Child(count - 1 - i);
  }
  currentRobotWindowId = -1;
  // Forgetting the robot on close matters: HandleLvlUpIndicators shows the window again for the
  // remembered robot once its next level becomes affordable.
  ViewParts::BindClose(*robotWindow, [this] { UpdateRobotWindowId(-1); });
}

void Robots::OnDestroy() {
  // The link is cleared only on the manager it was made with, and only while that one is still the
  // registered instance.
  if (saveManager && SaveManager::Instance == saveManager) saveManager->SetRobots(nullptr);
}

int Robots::Level(int robotId) const {
  return saveManager->robotLevels[robotId];
}

engine::Node* Robots::Look(engine::Node* robot, int look) {
  return robot->Child(0)->Child(look);
}

// Level 9 still wears look 1, level 10 look 2 and level 20 look 3. RobotLevelUp swaps the looks at
// the same levels, so the limits must change in both places.
engine::Node* Robots::BandLook(engine::Node* robot, int lvl) {
  return Look(robot, lvl < 10 ? 1 : lvl < 20 ? 2 : 3);
}

engine::Node* Robots::Indicator(engine::Node* robot) {
  return Look(robot, kIndicator);
}

engine::Node* Robots::NewShoeMarker(engine::Node* robot) {
  return Look(robot, kNewShoeMarker);
}

engine::Node* Robots::StatusPanel(engine::Node* robot) {
  return robot->Child(1);
}

void Robots::ShowUnlockedParts(engine::Node* robot) {
  StatusPanel(robot)->Child(0)->SetActive(true);
  StatusPanel(robot)->Child(1)->SetActive(true);
}

// Brings the robots to their saved state. A robot at level 0 gets only its skin and level text, so
// the scene must already show it locked.
void Robots::InitializeRobots() {
  for (int r = 0; r < kSlots && robots[r]; ++r) {
    RobotSkin(r);
    int lvl = Level(r);
    if (lvl > 0) {
      Look(robots[r], kLockedLook)->SetActive(false);
      ShowUnlockedParts(robots[r]);
      BandLook(robots[r], lvl)->SetActive(true);
      if (saveManager->robotActiveShoeId[r] != -1) {
        // The handle is kept because RemoveCurrentShoeSpotShoe needs it to stop this loop. An
        // active shoe of -1 means the robot is idle and gets no loop.
        productions[r] = StartRoutine(StartShoeProduction(r));
      }
    }
    ViewParts::SetText(StatusPanel(robots[r])->Child(1), std::to_string(lvl));
  }
  shoeSpots->InitializeShoeSpots();
}

// One robot's making loop, which has no end of its own and runs until its routine is stopped. The
// band to animate is chosen once, at the start, so RobotLevelUp has to set the flag on a band that
// appears later.
engine::Routine Robots::StartShoeProduction(int robotId) {
  engine::Node* robot = robots[robotId];
  engine::Node* status = StatusPanel(robot);
  engine::Animator* ring = status->GetAnimator();
  if (engine::Animator* band = BandLook(robot, Level(robotId))->GetAnimator()) {
    band->SetBool("inProduction", true);
  }
  status->SetActive(true);
  int tier = FindRobotTier(robotId);
  while (true) {
    if (ring) ring->Play("ProgressCircle");
    // The time is read once a round, so a level-up changes the next round and not the one under
    // way. A round of 4 seconds gives the ring a speed of 0.25.
    float seconds = StatManager::RobotMakeTimePerLvl(tier, Level(robotId));
    if (ring) ring->SetFloat("speed", 1.0f / seconds);
    co_await engine::WaitGame{seconds};
    // The batch size is read now, so a level-up during the wait counts for this batch.
    int lvl = Level(robotId);
    // Levels 9, 10, 20 and 30 give 1, 2, 4 and 6 shoes.
    int amount = lvl < 10 ? 1 : lvl < 20 ? 2 : lvl < 30 ? 4 : 6;
    // Shipping is a routine of its own, so the next round starts without waiting for the whole
    // batch to be put down.
    StartRoutine(ToWarehouse(saveManager->robotActiveShoeId[robotId], robotId, amount));
  }
}

// The side depends on the room: in rooms 0 and 4 only robot 0 ships to the right, in rooms 1, 3, 5
// and 7 the listed robots do, and elsewhere none does. Robot 4 therefore ships right in room 1 but
// left in room 0.
bool Robots::IsRightSide(int robotId) const {
  switch (saveManager->roomId) {
    case 0:
    case 4:
      return robotId == 0;
    case 1:
    case 3:
    case 5:
    case 7:
      for (int id : {1, 4, 5, 8, 9, 13, 14, 15}) {
        if (id == robotId) return true;
      }
      return false;
    default:
      return false;
  }
}

// Puts down one shoe, then starts itself again with one fewer until a call arrives with an amount
// of 1. The shoe id is passed along, so the rest of a batch keeps its shoe even if the robot has
// been switched to another meanwhile.
engine::Routine Robots::ToWarehouse(int shoeId, int robotId, int amount) {
  engine::Node* shoe = ObjectPooler::Instance->GetFromPool();
  engine::Vec2 at = robots[robotId]->LocalPosition();
  float x = IsRightSide(robotId) ? at.x + kShipOffset : at.x - kShipOffset;
  // The random offset keeps the shoes of a batch from all landing on the same point beside the
  // robot.
  int jitter = GetEngine().GetPlatform().random->Range(-30, 30);
  shoe->SetLocalPosition({x, at.y - 10 + static_cast<float>(jitter)});
  shoe->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(shoeId);
  if (amount > 1) {
    co_await engine::WaitGame{kShipInterval};
    StartRoutine(ToWarehouse(shoeId, robotId, amount - 1));
  }
}

// Rebuilds the window's list for the shoes of the robot's tier. Ids are walked upward and each
// entry is put first, so the highest id ends up at the front. The mark on the active shoe is set
// while building, so a change of shoe needs a rebuild.
void Robots::UpdateShoeMake(int robotId) {
  // Child 0 is destroyed each time, so the loop relies on Destroy taking the node out of its
  // parent at once.
  while (robotWindowContent->ChildCount() > 0) {
    GetEngine().Destroy(*robotWindowContent->Child(0));
  }
  if (engine::ScrollList* list = robotWindowContent->Parent()->GetScrollList()) list->ResetScroll();
  int room = saveManager->roomId;
  int tier = FindRobotTier(robotId);
  // The table holds the last shoe id of each tier: if tier 0 ended at 3, tier 1 would begin at 4.
  int first = tier == 0 ? 0 : StatManager::shoeTiers[room][tier - 1] + 1;
  int last = StatManager::shoeTiers[room][tier];
  int made = 0;
  // Shoes not unlocked are left out, except the tier's first, so a tier with nothing unlocked
  // still shows one entry.
  for (int i = 0; first + i <= last; ++i) {
    int id = first + i;
    if (saveManager->unlockedShoes[id]) {
      engine::Node& entry = GetEngine().Instantiate(*makeShoePref, *robotWindowContent);
      entry.SetAsFirstSibling();
      ++made;
      entry.Child(1)->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(id);
      engine::Event& click = entry.GetButton()->onClick;
      click.RemoveAllListeners();
      // Only a bought robot gets a price, the active mark and a listener. For a locked one the
      // shoes are just shown tinted, and a tap starts nothing.
      if (Level(robotId) > 0) {
        ViewParts::SetText(entry.Child(2), Utils::SufixMoney(StatManager::ShoeSellPrice(id)));
        entry.Child(0)->SetActive(id == saveManager->robotActiveShoeId[robotId]);
        click.AddListener([this, robotId, id] { MakeShoe(robotId, id); });
      } else {
        entry.Child(1)->GetImage()->color = kLockedShoeTint;
        entry.Child(2)->SetActive(false);
      }
    } else if (i == 0) {
      // The tier's first shoe is not yet printed: one black entry that leads to the printer.
      engine::Node& entry = GetEngine().Instantiate(*makeShoePref, *robotWindowContent);
      entry.SetAsFirstSibling();
      ++made;
      entry.Child(1)->GetImage()->sprite = ResourceManager::Instance->GetShoeIcon(first);
      entry.Child(1)->GetImage()->color = kSilhouette;
      entry.Child(2)->SetActive(false);
      entry.Child(3)->SetActive(true);
      engine::Event& click = entry.GetButton()->onClick;
      click.RemoveAllListeners();
      click.AddListener([this] {
        robotWindow->SetActive(false);
        // The window is hidden directly here and not through its close control, so the robot's id
        // has to be cleared as well.
        UpdateRobotWindowId(-1);
      });
    }
  }
  robotWindowContent->SetActive(made > 0);
}

// Switches a robot to another shoe. Choosing the shoe it already makes returns early, so the round
// under way is not restarted. The old loop is stopped before the new one starts; otherwise two
// would run for one robot, with a handle to only the later. The new id is stored before the list
// is rebuilt, because the rebuild marks the active shoe from it.
void Robots::MakeShoe(int robotId, int shoeId) {
  if (shoeId == saveManager->robotActiveShoeId[robotId]) return;
  if (saveManager->robotActiveShoeId[robotId] != -1) RemoveCurrentShoeSpotShoe(robotId);
  saveManager->robotActiveShoeId[robotId] = shoeId;
  UpdateShoeMake(robotId);
  productions[robotId] = StartRoutine(StartShoeProduction(robotId));
  AudioManager& audio = *AudioManager::Instance;
  audio.PlaySFX(audio.click, 0.3f);
  audio.PlaySFX(audio.robotMakeNewShoe, 0.3f);
}

// Stops the loop and marks the robot idle. The two belong together: MakeShoe and InitializeRobots
// take any id other than -1 to mean a robot with work. StartShoeProduction shows the status panel
// again.
void Robots::RemoveCurrentShoeSpotShoe(int robotId) {
  StopRoutine(productions[robotId]);
  StatusPanel(robots[robotId])->SetActive(false);
  saveManager->robotActiveShoeId[robotId] = -1;
}

// Null for an id out of range, and for a slot the room has no robot for.
engine::Node* Robots::GetRobot(int i) const {
  return i >= 0 && i < kSlots ? robots[static_cast<size_t>(i)] : nullptr;
}

int Robots::FindRobotTier(int robotId) const {
  return StatManager::RobotTierOfRobot(robotId);
}

// Shows the tier's conveyor and robots; for a tier above 0 its first robot also gains a free
// level. Each call grants another level, so this must run once per unlock and not as a refresh.
void Robots::UnlockTier(int tier) {
  if (tier >= 0 && tier < kConveyorSlots && spotConveyors[tier])
    spotConveyors[tier]->SetActive(true);
  UpdateRobotState(tier, true);
}

// Changes only what is shown: no level is taken back and no production loop is stopped.
void Robots::HideLockedTier(int tier) {
  if (tier >= 0 && tier < kConveyorSlots && spotConveyors[tier]) {
    spotConveyors[tier]->SetActive(false);
  }
  UpdateRobotState(tier, false);
}

// The table holds the last robot id of each tier: with 0 and 3 in the first two columns, tier 1
// covers robots 1 to 3. Tier 0 is exempt from the zero check because 0 is a valid last id there,
// meaning a tier of one robot.
void Robots::UpdateRobotState(int tier, bool setActive) {
  int room = saveManager->roomId;
  if (tier < 0 || tier >= StatManager::tierColumns) return;
  // Columns past the room's last tier hold 0.
  if (tier > 0 && StatManager::robotTiers[room][tier] == 0) return;
  int first = tier == 0 ? 0 : StatManager::robotTiers[room][tier - 1] + 1;
  int last = StatManager::robotTiers[room][tier];
  if (setActive && tier > 0) RobotLevelUp(first, true);
  for (int id = first; id <= last && id < kSlots; ++id) {
    if (robots[id]) robots[id]->SetActive(setActive);
  }
}

// Fills the window for a robot and opens it. It also serves as the refresh after a purchase and
// when the shown robot's next level becomes affordable, so it must give the same result when
// called repeatedly.
void Robots::ShowRobotWindow(int robotId) {
  int lvl = Level(robotId);
  int tier = FindRobotTier(robotId);
  currentRobotWindowId = robotId;
  ViewParts::SetText(robotName, "Robot " + std::to_string(robotId + 1));
  ViewParts::SetText(level, "Level " + std::to_string(lvl));
  ViewParts::SetText(
      tierText,
      "Tier " + std::to_string(tier + Blueprinter::AddExtraVisualTier(saveManager->roomId) + 1));
  ViewParts::SetText(makeTime, Utils::OneDecimal(StatManager::RobotMakeTimePerLvl(tier, lvl)));
  ViewParts::SetText(concurrent, std::to_string(StatManager::RobotStatConcurrentPerLvl(lvl)));
  // At the top level there is no next one, so its price and stats are looked up only in the other
  // branch.
  if (lvl == kMaxLevel) {
    ViewParts::SetText(makeTime1, "");
    ViewParts::SetText(concurrent1, "");
    ViewParts::SetText(textUpgrade, "Maxed");
    lvlUpBtn->SetActive(false);
  } else {
    float cost = StatManager::RobotLevelUpCost(robotId, lvl + 1);
    ViewParts::SetText(makeTime1,
                       Utils::OneDecimal(StatManager::RobotMakeTimePerLvl(tier, lvl + 1)));
    // The label shows the gain and not the new total: 2 now and 4 at the next level reads "+2".
    ViewParts::SetText(concurrent1,
                       "+" + std::to_string(StatManager::RobotStatConcurrentPerLvl(lvl + 1) -
                                            StatManager::RobotStatConcurrentPerLvl(lvl)));
    ViewParts::SetText(lvlUpBtn->FindChild("price"), Utils::SufixMoney(cost));
    engine::Event& click = lvlUpBtn->GetButton()->onClick;
    // One button serves all the robots. Without this, a tap would also level up the robots shown
    // before.
    click.RemoveAllListeners();
    click.AddListener([this, robotId] { RobotLevelUp(robotId, false); });
    ViewParts::SetText(textUpgrade, lvl > 0 ? "Upgrade" : "Unlock");
    lvlUpBtn->SetActive(true);
    lvlUpBtn->GetButton()->interactable = saveManager->cash >= cost;
  }
  UpdateShoeMake(robotId);
  robotWindow->SetActive(true);
  engine::Node* marker = NewShoeMarker(robots[robotId]);
  if (marker->ActiveSelf()) marker->SetActive(false);
}

// Raises a robot by one level, for its price or for nothing when `free`; with too little cash it
// changes nothing. A free level also leaves the window and the click sound alone, so unlocking a
// tier does not open a window.
void Robots::RobotLevelUp(int robotId, bool free) {
  float cost = free ? 0.0f : StatManager::RobotLevelUpCost(robotId, Level(robotId) + 1);
  if (cost > saveManager->cash) return;
  int next = ++saveManager->robotLevels[robotId];
  saveManager->cash -= cost;
  // Comes after both the level and the cash have changed, because it compares the remaining cash
  // with the price of the level after this one.
  staticUI->UpdateCashUI(false, false);
  engine::Node* robot = robots[robotId];
  ViewParts::SetText(StatusPanel(robot)->Child(1), std::to_string(next));
  bool making = saveManager->robotActiveShoeId[robotId] != -1;
  if (next == 1) {
    Look(robot, kLockedLook)->SetActive(false);
    Look(robot, 1)->SetActive(true);
    ShowUnlockedParts(robot);
  } else if (next == 10 || next == 20) {
    // Only the look being left is hidden: level 10 swaps look 1 for 2, and level 20 swaps look 2
    // for 3.
    Look(robot, next == 10 ? 1 : 2)->SetActive(false);
    engine::Node* band = Look(robot, next == 10 ? 2 : 3);
    band->SetActive(true);
    // The running loop set this flag only on the band shown when it started, so the new band needs
    // it too.
    if (making && band->GetAnimator()) band->GetAnimator()->SetBool("inProduction", true);
  } else if (next == kMaxLevel) {
    // HandleLvlUpIndicators skips robots at the top level, so an indicator still lit would stay
    // lit if it were not put out here.
    Indicator(robot)->SetActive(false);
  }
  if (!free) {
    ShowRobotWindow(robotId);
    AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  }
}

// Lights the indicator of each robot whose next level the cash covers. UpdateCashUI calls it, and
// it changes no cash itself, so the two do not call each other in a circle.
void Robots::HandleLvlUpIndicators() {
  for (int r = 0; r < kSlots && robots[r]; ++r) {
    int lvl = Level(r);
    if (lvl == kMaxLevel) continue;
    float cost = StatManager::RobotLevelUpCost(r, lvl + 1);
    engine::Node* indicator = Indicator(robots[r]);
    if (saveManager->cash >= cost) {
      if (!indicator->ActiveInHierarchy()) {
        indicator->SetActive(true);
        // Runs only as the indicator goes from unlit to lit. The open window set its button from
        // the earlier cash, and showing it again enables the button.
        if (r == currentRobotWindowId) ShowRobotWindow(r);
      }
    } else {
      indicator->SetActive(false);
    }
  }
}

void Robots::UpdateRobotWindowId(int id) {
  currentRobotWindowId = id;
}

// Dresses one robot in the selected skin; a selection outside 1 to 3 falls back to the Default
// sets.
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
  const std::vector<engine::Sprite>* sets[] = {s1, s1, s2, s3};
  // All four looks are dressed, hidden ones included, so a look that a later level-up reveals
  // already wears the skin.
  for (int look = 0; look < 4; ++look) {
    for (const SkinPart& part : kSkinParts[look]) {
      if (part.path) Dress(Look(robots[i], look), part.path, *sets[look], part.sprite);
    }
  }
}

void Robots::UpdateRobotSkins() {
  for (int r = 0; r < kSlots && robots[r]; ++r)
    RobotSkin(r);
}

// Hands the return to the shoe spots; no robot state is changed here.
void Robots::IdleAfterPause() {
  shoeSpots->IdleAfterPause();
}

}  // namespace game
