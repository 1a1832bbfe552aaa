/*
 * Draws game states and plays random steps on a running host, taking each decision from a Choices,
 * so a seed can repeat its run. Step picks one kind of move, and a move that finds nothing to act
 * on falls back to another, so no step is empty. BrokenNow then looks at the state left behind.
 * The order of draws matters: one more or one fewer shifts the choices that come after it for a
 * given seed.
 */
#include "tests/promises/RandomPlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/selling/OfflineSettlement.h"
#include "game/rules/state/StatePromises.h"
#include "game/rules/workshop/OrderChain.h"
#include "game/saving/SaveTransfer.h"
#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "game/wiring/GameRegistry.h"

namespace game::testing {

namespace {

constexpr int64_t kSecond = engine::kTicksPerSecond;

// A count from none to the ceiling, most often small, now and then at the very top.
int DrawCount(Choices& c) {
  switch (c.Range(0, 10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return 0;
    case 4:
    case 5:
      return c.Range(1, 101);
    case 6:
      return c.Range(100, 1'000'001);
    case 7:
      return CountLimits::ceiling - c.Range(0, 1000);
    default:
      return c.Range(0, CountLimits::ceiling + 1);
  }
}

int DrawLevel(Choices& c, int low, int high) {
  // Both ends get a case of their own, and 9, 10, 39 and 40 try either side of a ten. The clamp
  // pulls these into the range, so 39 with a high of 5 gives 5; it needs low no greater than high.
  switch (c.Range(0, 6)) {
    case 0:
      return low;
    case 1:
      return high;
    case 2:
      return std::clamp(c.Chance(50) ? 9 : 39, low, high);
    case 3:
      return std::clamp(c.Chance(50) ? 10 : 40, low, high);
    default:
      return c.Range(low, high + 1);
  }
}

float DrawCash(Choices& c) {
  switch (c.Range(0, 8)) {
    case 0:
      return 0;
    case 1:
      return std::numeric_limits<float>::denorm_min();
    case 2:
      return static_cast<float>(c.Range(1, 1'000'000));
    case 3:
      return std::numeric_limits<float>::max();
    default: {
      // Any size up to the largest: a mantissa and a power of ten.
      float cash = static_cast<float>(c.Range(1, 1000)) *
                   std::pow(10.0f, static_cast<float>(c.Range(0, 36)));
      // The product is at most 999 times 10^35, near 1e38, below the float maximum of about
      // 3.4e38, so it stays finite.
      return std::min(cash, std::numeric_limits<float>::max());
    }
  }
}

int64_t DrawSecondsAgo(Choices& c) {
  // -100 gives a moment ahead of the clock, and 3'000'000'000 needs the 64 bits. The second draw
  // adds 0 to 2, so 300 becomes 300, 301 or 302.
  const int64_t kinds[] = {0, 1, 2, 100, 300, 301, 3600, 100'000, 100'000'000, 3'000'000'000, -100};
  int64_t seconds = kinds[c.Range(0, 11)];
  return seconds + c.Range(0, 3);
}

struct ShoeRange {
  int first;
  int last;
};

// The table holds each spot's last shoe id, so a spot begins one past the spot before it: last ids
// 2 and 5 would give 0 to 2 and 3 to 5, both ends included.
ShoeRange ShoesOfSpot(int room, int spot) {
  const auto& tiers = StatManager::shoeTiers[room];
  return {spot == 0 ? 0 : tiers[spot - 1] + 1, tiers[spot]};
}

engine::Node* FindTappable(engine::Engine& engine, const char* path) {
  engine.SyncVisuals();
  engine::Node* node = engine.Find(path);
  if (!node || !node->ActiveInHierarchy() || !node->GetButton() || !node->GetButton()->interactable)
    return nullptr;
  return engine.ButtonAt(node->WorldPosition()) == node ? node : nullptr;
}

// How much more often a player taps a button than a window's close: the buttons that run a rule
// (buy, level up, send, claim, print, choose) most, the ones that open a window next.
int Appeal(const engine::Node& node) {
  static const std::string_view kRules[] = {
      "lvlUpBtn",   "send",       "buyBtn",     "blueprintUnlockButton",
      "adsBtn",     "watchAdBtn", "continue",   "idleLvlUpBtn",
      "hourglass",  "Door",       "entry",      "icon",
      "delete",     "trashBtn",   "buyAmount",  "robotSkin0",
      "robotSkin1", "robotSkin2", "robotSkin3", "spotSkin0",
      "spotSkin1",  "spotSkin2",  "spotSkin3"};
  static const std::string_view kWindows[] = {"ordersBtn", "stock", "blueprinterObj", "lavaLamp"};
  const std::string& name = node.Name();
  for (std::string_view rule : kRules) {
    if (name == rule) return 6;
  }
  for (std::string_view window : kWindows) {
    if (name == window) return 4;
  }
  if (name == "close" || name == "backdrop") return 1;
  // No weight is zero, so each button can be drawn and the total in Tap is above zero whenever
  // there is a button.
  return 2;
}

void Collect(engine::Engine& engine, engine::Node& node, std::vector<engine::Node*>& found) {
  // An inactive node hides its children too, so the whole branch is left out; a button that can't
  // be used still has its children searched.
  if (!node.ActiveInHierarchy()) return;
  const engine::Button* button = node.GetButton();
  if (button && button->interactable) {
    engine::Vec2 at = node.WorldPosition();
    bool onScreen = at.x >= 0 && at.y >= 0 && at.x <= engine::Letterbox::kDesignWidth &&
                    at.y <= engine::Letterbox::kDesignHeight;
    if (onScreen && engine.ButtonAt(at) == &node) found.push_back(&node);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    Collect(engine, *node.Child(i), found);
}

}  // namespace

SeededChoices::SeededChoices(uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ULL + 1) {}

int SeededChoices::Range(int low, int high) {
  if (high <= low) return low;
  // splitmix64: plenty for drawing test cases, and the same everywhere.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  // Widened before the subtraction, since the span can be larger than an int holds, as from
  // -2'000'000'000 to 2'000'000'000.
  uint64_t span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(z % span));
}

// Fields come in the order they depend on each other: room and printed shoes before the spots,
// spots before their robots, bought spots before the total, and the total before idleLvl.
GameData DrawState(Choices& c, int64_t nowUtcTicks) {
  GameData d;
  d.roomId = c.Range(0, Limits::rooms);
  const int room = d.roomId;
  // The blueprints printed: the first few, now and then any set that holds the first.
  const int printed = c.Range(1, Limits::shoes + 1);
  for (int id = 0; id < Limits::shoes; ++id)
    d.unlockedShoes[id] = id < printed;
  // Shoe 0 is left out of this redraw and stays printed, so the list handmadeActiveId is picked
  // from is never empty.
  if (c.Chance(15)) {
    for (int id = 1; id < Limits::shoes; ++id)
      d.unlockedShoes[id] = c.Chance(50);
  }
  // 0 is a real shoe id, so -1 marks a spot or robot with no shoe chosen.
  d.robotActiveShoeId.fill(-1);
  d.shoeSpotActiveShoeId.fill(-1);
  d.handmadeOrdersAmountTier.fill(-1);
  const int spots = OfflineSettlement::SpotCount(d);
  const int robots = OfflineSettlement::RobotCount(d);
  int bought = 0;
  for (int s = 0; s < spots; ++s) {
    bool isBought = s == 0 || c.Chance(60);
    d.shoeSpotLevels[s] = isBought ? DrawLevel(c, 1, Limits::spotMaxLevel) : 0;
    if (!isBought) continue;
    if (s > 0) ++bought;
    ShoeRange own = ShoesOfSpot(room, s);
    for (int id = own.first; id <= own.last; ++id)
      d.shoeSpotsWarehouseAmounts[s][id] = DrawCount(c);
    if (c.Chance(70)) d.shoeSpotActiveShoeId[s] = c.Range(own.first, own.last + 1);
  }
  for (int r = 0; r < robots; ++r) {
    const int tier = StatManager::RobotTierOfRobot(room, r);
    if (d.shoeSpotLevels[tier] == 0 || c.Chance(35)) continue;
    d.robotLevels[r] = DrawLevel(c, 1, Limits::robotMaxLevel);
    ShoeRange own = ShoesOfSpot(room, tier);
    std::vector<int> printedHere;
    for (int id = own.first; id <= own.last; ++id) {
      if (d.unlockedShoes[id]) printedHere.push_back(id);
    }
    if (!printedHere.empty() && c.Chance(75)) {
      d.robotActiveShoeId[r] = printedHere[c.Range(0, static_cast<int>(printedHere.size()))];
    }
  }
  for (int id = 0; id < Limits::shoes; ++id) {
    d.handmadeShoeAmounts[id] = c.Chance(60) ? 0 : DrawCount(c);
    if (c.Chance(30)) d.handmadeOrdersAmountTier[id] = OrderChain::Base(room, id) + c.Range(0, 3);
  }
  std::vector<int> printedShoes;
  for (int id = 0; id < Limits::shoes; ++id) {
    if (d.unlockedShoes[id]) printedShoes.push_back(id);
  }
  d.handmadeActiveId = printedShoes[c.Range(0, static_cast<int>(printedShoes.size()))];
  d.handmadeLevel = DrawLevel(c, 1, Limits::handmadeMaxLevel);
  // Below the top level the experience stays under the next level's entry in the table; at the top
  // there is no next entry to read, so any count will do.
  d.handmadeExp = d.handmadeLevel < Limits::handmadeMaxLevel
                      ? c.Range(0, StatManager::handmadeExpPerLvl[d.handmadeLevel + 1])
                      : DrawCount(c);
  // Often exactly the spots of this room (the first room, or no spot bought before), at times
  // many more from the rooms before, now and then at the ceiling.
  switch (c.Range(0, 10)) {
    case 0:
    case 1:
    case 2:
    case 3:
      d.totalSpotsUnlocked = bought;
      break;
    case 4:
    case 5:
    case 6:
      d.totalSpotsUnlocked = bought + c.Range(1, 40);
      break;
    default:
      d.totalSpotsUnlocked = std::max(bought, DrawCount(c));
  }
  // With no spots counted the range is 1 to 1; without the max, high would fall below low and the
  // clamp would be undefined.
  d.idleLvl = DrawLevel(c, 1, std::max(1, d.totalSpotsUnlocked));
  d.hourglassAmount = c.Chance(50) ? c.Range(0, 5) : DrawCount(c);
  d.cash = DrawCash(c);
  d.nextRoomUnlocked = room < Limits::rooms - 1 && c.Chance(30);
  d.newPlayer = c.Chance(20);
  d.cheater = c.Chance(15);
  d.spotSelectedSkin = c.Range(0, Limits::skins);
  d.robotSelectedSkin = c.Range(0, Limits::skins);
  // One time in five the date keeps its default. Otherwise the clamp holds it between 0 and
  // kMaxTicks, whichever way the drawn distance points.
  if (!c.Chance(20)) {
    d.highestDate =
        std::clamp<int64_t>(nowUtcTicks - DrawSecondsAgo(c) * kSecond, 0, LastDate::kMaxTicks);
  }
  d.lastDate = LastDate::Format(
      std::clamp<int64_t>(nowUtcTicks - DrawSecondsAgo(c) * kSecond, 0, LastDate::kMaxTicks));
  // Nothing above breaks a promise; should it, the game could not have written it either.
  StatePromises::Repair(d);
  return d;
}

std::vector<engine::Node*> RandomPlayer::Tappable() {
  engine::Engine& engine = host_.GetEngine();
  engine.SyncVisuals();
  std::vector<engine::Node*> found;
  for (engine::Scene* scene : engine.GetScenes())
    Collect(engine, scene->Root(), found);
  return found;
}

std::string RandomPlayer::Step(Choices& c) {
  if (!host_.Running()) return Restart(c);
  // Starts and pasted saves build the whole scene again, which costs as much as fifty taps:
  // they come now and then, and every run of the property test begins with one.
  int kind = c.Range(0, 100);
  if (kind < 50) return Tap(c);
  if (kind < 63) return Hold(c);
  if (kind < 84) return Wait(c);
  if (kind < 93) return Away(c);
  if (kind < 96) return Restart(c);
  return Import(c);
}

std::string RandomPlayer::Tap(Choices& c) {
  std::vector<engine::Node*> buttons = Tappable();
  if (buttons.empty()) return Wait(c);
  int total = 0;
  for (const engine::Node* button : buttons)
    total += Appeal(*button);
  int pick = c.Range(0, total);
  size_t chosen = 0;
  // Walks the weights until the pick falls inside one: with weights 6, 1 and 2, a pick of 6 leaves
  // 0 after the first button and lands on the second. The pick is below the total, so the walk
  // ends within the list.
  while (pick >= Appeal(*buttons[chosen])) {
    pick -= Appeal(*buttons[chosen]);
    ++chosen;
  }
  engine::Node& node = *buttons[chosen];
  // Name and position are read before the press, since a tap can set off a change that removes the
  // node.
  std::string name = node.PathName();
  engine::Engine& engine = host_.GetEngine();
  engine::Vec2 at = node.WorldPosition();
  engine.PointerDown(at);
  engine.PointerUp(at);
  return "tap " + name;
}

std::string RandomPlayer::Hold(Choices& c) {
  engine::Engine& engine = host_.GetEngine();
  engine::Node* assistant = FindTappable(engine, "**/assistant");
  if (!assistant) return Tap(c);
  double seconds = c.Range(5, 250) / 100.0;
  engine::Vec2 at = assistant->WorldPosition();
  engine.PointerDown(at);
  host_.Advance(seconds);
  engine.PointerUp(at);
  return "hold the assistant " + std::to_string(seconds) + " s";
}

std::string RandomPlayer::Wait(Choices& c) {
  int kind = c.Range(0, 10);
  double seconds =
      kind < 6 ? c.Range(5, 200) / 100.0 : (kind < 9 ? c.Range(2, 16) : c.Range(15, 131));
  host_.Advance(seconds);
  return "wait " + std::to_string(seconds) + " s";
}

std::string RandomPlayer::Away(Choices& c) {
  const int64_t shifts[] = {-90'000, -3600, -2, 0, 1, 200, 301, 3600, 259'200, 630'720'000};
  int64_t seconds = shifts[c.Range(0, 10)];
  engine::Engine& engine = host_.GetEngine();
  engine.SetPaused(true);
  // The clock jumps while the game is paused, so the game meets the change on its return; -90'000
  // sets it back 25 hours and 630'720'000 moves it on 20 years of 365 days.
  host_.Clock().Shift(seconds * kSecond);
  engine.SetPaused(false);
  engine.FinishLoads();
  return "away " + std::to_string(seconds) + " s";
}

std::string RandomPlayer::Restart(Choices& c) {
  const int64_t shifts[] = {0, -2, 5, 4000, -90'000};
  int64_t seconds = shifts[c.Range(0, 5)];
  // The order follows a real new process: the old game ends, what it kept in the process is
  // cleared, the clock moves, and only then does the next start read it.
  host_.Kill();
  GameRegistry::ResetProcessState();
  host_.Clock().Shift(seconds * kSecond);
  host_.Start();
  WaitForTheLine();
  return "restart with the clock moved " + std::to_string(seconds) + " s";
}

std::string RandomPlayer::Import(Choices& c) {
  SaveManager* state = SaveManager::Instance;
  if (!state) return Wait(c);
  GameData drawn = DrawState(c, host_.Clock().NowUtcTicks());
  std::vector<uint8_t> bytes = SaveFileCodec::Encode(drawn);
  bool damaged = c.Chance(40);
  if (damaged) {
    // One bit of the file flipped, as a copy gone wrong would.
    int bit = c.Range(0, static_cast<int>(bytes.size() * 8));
    // Bit 19, for example, is bit 3 of byte 2. The flip comes before the Base64 step, so the text
    // is still well formed and the damage sits in the decoded file.
    bytes[static_cast<size_t>(bit / 8)] ^= static_cast<uint8_t>(1u << (bit % 8));
  }
  std::string text = SaveTransfer::Base64(std::string(bytes.begin(), bytes.end()));
  std::string error;
  bool taken = state->ImportText(text, error);
  host_.GetEngine().FinishLoads();
  // A refused save is no failure here: the reason goes into the step's account, and no new line is
  // waited for.
  if (taken) WaitForTheLine();
  return std::string(damaged ? "import a damaged save: " : "import a save: ") +
         (taken ? "taken" : error);
}

void RandomPlayer::WaitForTheLine() {
  // The loading overlay covers the screen until the line starts, three seconds after the scene.
  host_.Advance(3.5);
}

std::string BrokenNow() {
  const OfflineEarnings& earnings = WelcomeBack::Earnings();
  // The sign test alone would let NaN through, as a comparison with NaN is false. These earnings
  // are read without the SaveManager, so they are checked even when there is none.
  if (!std::isfinite(earnings.idleCash) || earnings.idleCash < 0) return "idleCash is not finite";
  if (!std::isfinite(earnings.idleProductionExtra) || earnings.idleProductionExtra < 0)
    return "idleProductionExtra is not finite";
  if (!SaveManager::Instance) return "";
  return StatePromises::Broken(*SaveManager::Instance);
}

}  // namespace game::testing
