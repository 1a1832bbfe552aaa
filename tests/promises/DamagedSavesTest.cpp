// Saves that read but hold what no game could have written, each of which once crashed the game
// or lost the player's game: they load put right, the original kept beside, the player told
// once, and the game then plays on.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "game/wiring/GameRegistry.h"
#include "tests/promises/PlayFixture.h"

namespace game::testing {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int64_t kSecond = 10'000'000;

// A first room some minutes in: robots and spots of two tiers at work, shoes printed, cash.
GameData Played() {
  GameState state;
  state.InitialData();
  state.cash = 5000;
  for (int id = 0; id <= 6; ++id)
    state.unlockedShoes[id] = true;
  state.shoeSpotLevels[1] = 3;
  state.totalSpotsUnlocked = 1;
  state.robotLevels[0] = 4;
  state.robotLevels[1] = 2;
  state.robotActiveShoeId[1] = 6;
  state.shoeSpotsWarehouseAmounts[1][6] = 12;
  state.handmadeShoeAmounts[0] = 8;
  state.hourglassAmount = 2;
  state.lastDate = LastDate::Format(PlayFixture::kStartUtc - 600 * kSecond);
  state.highestDate = PlayFixture::kStartUtc - 1200 * kSecond;
  return state;
}

class DamagedSaves : public PlayFixture {
 protected:
  // What the pop-up box shows, and the box put away.
  std::string TakePopUp() {
    engine::Engine& engine = host_->GetEngine();
    engine.SyncVisuals();
    engine::Node* box = engine.Find("**/PopUpPanel/box");
    if (!box || !box->ActiveSelf()) return "";
    std::string shown = box->Child(0)->GetLabel()->text;
    box->SetActive(false);
    return shown;
  }

  std::vector<std::string> KeptBeside() const {
    std::vector<std::string> kept;
    for (const std::string& name : Files()) {
      if (name.find(".damaged-") != std::string::npos) kept.push_back(name);
    }
    return kept;
  }

  // The record "zarn.data" holds now.
  GameData Saved() const { return SaveFileCodec::Decode(ReadFile("zarn.data")).data; }
};

TEST_F(DamagedSaves, EachOnceFatalSaveLoadsPutRightAndPlaysOn) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> damage;
    // What the loaded game holds instead.
    std::function<bool(const GameState&)> putRight;
  };
  const Case cases[] = {
      // Its window listed the stock, and a tap on it sold at a spot that cannot sell, forever.
      {"a spot not bought with stock", [](GameData& d) { d.shoeSpotsWarehouseAmounts[3][15] = 40; },
       [](const GameState& s) { return s.shoeSpotsWarehouseAmounts[3][15] == 0; }},
      // Sending read the order size one past the table.
      {"an order entry past its chain", [](GameData& d) { d.handmadeOrdersAmountTier[0] = 19; },
       [](const GameState& s) { return s.handmadeOrdersAmountTier[0] == -1; }},
      // The stock's total and a hit's shoes passed the int's end.
      {"handmade stock near the int's end",
       [](GameData& d) { d.handmadeShoeAmounts[0] = kMaxInt - 10; },
       [](const GameState& s) { return s.handmadeShoeAmounts[0] == CountLimits::ceiling; }},
      // The next spot bought passed the int's end.
      {"spots bought at the int's end", [](GameData& d) { d.totalSpotsUnlocked = kMaxInt; },
       [](const GameState& s) { return s.totalSpotsUnlocked == CountLimits::ceiling; }},
      // The clock guard's subtraction overflowed and marked a cheater.
      {"the latest start before any date",
       [](GameData& d) { d.highestDate = std::numeric_limits<int64_t>::min(); },
       [](const GameState& s) { return !s.cheater && s.highestDate > 0; }},
      // Cash that cannot be saved: every later save was refused at the next start.
      {"infinite cash", [](GameData& d) { d.cash = std::numeric_limits<float>::infinity(); },
       [](const GameState& s) { return s.cash == std::numeric_limits<float>::max(); }},
  };
  uint64_t seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData damaged = Played();
    c.damage(damaged);
    const std::vector<uint8_t> original = SaveFileCodec::Encode(damaged);
    StartWithFile(original, seed);
    host_->Advance(0.1);
    EXPECT_TRUE(c.putRight(*SaveManager::Instance));
    EXPECT_EQ(BrokenNow(), "");
    // The original is kept beside the repaired save, and the player is told once.
    std::vector<std::string> kept = KeptBeside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), original);
    EXPECT_EQ(StatePromises::Broken(Saved()), "");
    EXPECT_NE(TakePopUp().find("put right"), std::string::npos);
    WaitForTheLine();
    SeededChoices choices(seed++);
    Play(choices, 150, c.what);
    // The next start finds the repaired save and has nothing to tell.
    host_->Kill();
    GameRegistry::ResetProcessState();
    host_->Start();
    RandomPlayer(*host_).WaitForTheLine();
    EXPECT_EQ(TakePopUp(), "");
  }
}

// At the top of the last room, an order paid onto the largest cash the game holds keeps it
// there: it once made the cash infinite, and the next start refused the save.
TEST_F(DamagedSaves, AnOrderPaidOntoTheLargestCashKeepsItFinite) {
  GameState state;
  state.roomId = 7;
  state.InitialData();
  state.cash = std::numeric_limits<float>::max();
  state.handmadeShoeAmounts[0] = 1000;
  state.lastDate = LastDate::Format(kStartUtc);
  StartWith(state, 7);
  WaitForTheLine();
  engine::Engine& engine = host_->GetEngine();
  engine.SyncVisuals();
  engine::Node* orders = engine.Find("**/ordersBtn");
  ASSERT_TRUE(orders);
  engine.PointerDown(orders->WorldPosition());
  engine.PointerUp(orders->WorldPosition());
  engine.SyncVisuals();
  engine::Node* send = engine.Find("**/send");
  ASSERT_TRUE(send && send->ActiveInHierarchy());
  engine.PointerDown(send->WorldPosition());
  engine.PointerUp(send->WorldPosition());
  // Room 7's first order of shoe 0 asks for 250.
  EXPECT_EQ(SaveManager::Instance->handmadeShoeAmounts[0], 1000 - 250) << "the order was sent";
  EXPECT_EQ(SaveManager::Instance->cash, std::numeric_limits<float>::max());
  EXPECT_EQ(ruleBroke_, "");
}

// A value the game can simply put right costs the player nothing else: the skin is the Default,
// the idle level the highest the spots bought allow, and every other value is as saved.
TEST_F(DamagedSaves, ASkinOrAnIdleLevelPutRightKeepsThePlayersProgress) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> damage;
    std::function<void(GameData&)> putRight;
    const char* told;
  };
  const Case cases[] = {
      {"a spot skin that names none", [](GameData& d) { d.spotSelectedSkin = 7; },
       [](GameData& d) { d.spotSelectedSkin = 0; }, "the spot skin (back to Default)"},
      {"a robot skin that names none", [](GameData& d) { d.robotSelectedSkin = -1; },
       [](GameData& d) { d.robotSelectedSkin = 0; }, "the robot skin (back to Default)"},
      {"an idle level above the spots bought", [](GameData& d) { d.idleLvl = 9; },
       [](GameData& d) { d.idleLvl = 1; }, "the idle level (lowered to the spots bought)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData damaged = Played();
    c.damage(damaged);
    StartWith(damaged, 3);
    GameData expected = Played();
    c.putRight(expected);
    // The repaired record written at the load is the save with that one value put right.
    EXPECT_EQ(SaveFileCodec::Encode(Saved()), SaveFileCodec::Encode(expected));
    EXPECT_EQ(SaveManager::Instance->roomId, 0);
    EXPECT_EQ(SaveManager::Instance->robotLevels[1], 2);
    EXPECT_FALSE(SaveManager::Instance->newPlayer);
    std::string told = TakePopUp();
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find("The original file has been kept."), std::string::npos) << told;
  }
}

// A network time correction puts the clock a second or two behind the last save just before a
// cold start: that is no cheating.
TEST_F(DamagedSaves, AClockCorrectedBackTwoSecondsAcrossARestartIsNoCheat) {
  StartWithFile({}, 5);
  host_->Advance(60.5);  // past the autosave, at one minute
  host_->Kill();
  GameRegistry::ResetProcessState();
  host_->Clock().Shift(-2 * kSecond);
  host_->Start();
  RandomPlayer(*host_).WaitForTheLine();
  EXPECT_FALSE(SaveManager::Instance->cheater);
  EXPECT_EQ(SaveManager::Instance->idleSecondsPassed, -1) << "time away of less than nothing";
}

}  // namespace
}  // namespace game::testing
