// Every label a player can see, in every room and every window, on the phones' shapes (9:16,
// 9:19.5, 9:20, the browser test's 412 x 915 and 9:21): it lies whole on the screen and its ink
// overlaps no other label's. The places are read from pictures the window host draws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../startup/GameHost.h"
#include "DrawnLabels.h"
#include "engine/backends/sdl/FontFiles.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "game/controllers/AdBox.h"
#include "game/controllers/DailyGift.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Hourglass.h"
#include "game/controllers/QuestionWindow.h"
#include "game/controllers/Robots.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/SoundWall.h"
#include "game/controllers/Statistics.h"
#include "game/controllers/WelcomeBack.h"
#include "game/controllers/common/PopUpPanel.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/workshop/HandmadeHit.h"
#include "game/state/savefile/Limits.h"

namespace game::testing {
namespace {

using labels_test::DrawLabels;
using labels_test::PlaceFaults;

// A screen's height in pixels, 1080 across: its shape makes the design as tall.
class LabelPlaces : public GameHost, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameHost::SetUp();
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    engine::SdlCanvas::Setup setup;
    setup.width = 1080;
    setup.height = GetParam();
    setup.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
    setup.fonts = *fonts;
    canvas_ = engine::SdlCanvas::Offscreen(setup, error);
    ASSERT_TRUE(canvas_) << error;
    Launch();
    host_->SetScreenHeight(canvas_->Box().height);
    host_->Advance(3);
  }

  void TearDown() override {
    GameHost::TearDown();
    canvas_.reset();
  }

  // How far a room's line is bought.
  enum class Line {
    kNew,    // as a new room starts it
    kSpots,  // every spot bought, and of each tier the first robot: the others show their price
    kFull,   // every robot and spot bought, at high levels, busy
  };

  void EnterRoom(int room, Line line) {
    State().roomId = room;
    State().InitialData();
    if (line != Line::kNew) {
      int robot = 0;
      for (int tier = 0; tier < StatManager::tierColumns; ++tier) {
        int last = StatManager::robotTiers[room][tier];
        if (tier > 0 && last == 0) break;
        int shoe = StatManager::shoeTiers[room][tier];
        State().unlockedShoes[shoe] = true;
        for (int first = robot; robot <= last; ++robot) {
          bool bought = line == Line::kFull || robot == first;
          State().robotLevels[robot] = bought ? (line == Line::kFull ? 30 : 1) : 0;
          State().robotActiveShoeId[robot] = shoe;
        }
        State().shoeSpotLevels[tier] = line == Line::kFull ? 50 : 1;
      }
      State().totalSpotsUnlocked = 40;
    }
    ReloadThroughBoot();
    // The loading overlay has gone and the line has sold for a while.
    host_->Advance(line == Line::kFull ? 12 : 3.5);
  }

  // The faults of everything on the screen but the windows and the sound wall, which waits
  // below the screen until the flower slides it up.
  std::vector<std::string> ScreenFaults() {
    engine::Node* windows = Engine().Find("Windows");
    engine::Node* wall = Engine().Find("SoundCorner/soundWall");
    auto inView = [windows, wall](const engine::Node& node) {
      return !Below(node, windows) && !Below(node, wall);
    };
    return PlaceFaults(DrawLabels(Engine(), *canvas_, inView), Engine().GetScreen().Height());
  }

  // The faults of one open window: it covers what is behind it.
  std::vector<std::string> WindowFaults(engine::Node& window) {
    host_->Advance(0.5);  // grown open
    auto inView = [&window](const engine::Node& node) { return Below(node, &window); };
    std::vector<std::string> faults =
        PlaceFaults(DrawLabels(Engine(), *canvas_, inView), Engine().GetScreen().Height());
    window.SetActive(false);
    return faults;
  }

  // The ink of `text` as drawn now lies outside `picture`'s box.
  void ExpectClear(engine::Node& text, const engine::Node& picture, const std::string& when) {
    auto only = [&text](const engine::Node& node) { return &node == &text; };
    std::vector<labels_test::DrawnLabel> drawn = DrawLabels(Engine(), *canvas_, only);
    ASSERT_EQ(drawn.size(), 1u) << text.PathName() << " is not shown " << when;
    ASSERT_TRUE(drawn[0].drawn) << drawn[0].Describe() << " draws nowhere " << when;
    const engine::Rect& ink = drawn[0].ink;
    engine::Rect box = picture.WorldRect();
    bool overlap = ink.Left() < box.Right() && box.Left() < ink.Right() &&
                   ink.Top() < box.Bottom() && box.Top() < ink.Bottom();
    EXPECT_FALSE(overlap) << drawn[0].Describe() << " (x " << ink.Left() << ".." << ink.Right()
                          << ", y " << ink.Top() << ".." << ink.Bottom() << ") runs under "
                          << picture.PathName() << " (x " << box.Left() << ".." << box.Right()
                          << ", y " << box.Top() << ".." << box.Bottom() << ") " << when;
  }

  static bool Below(const engine::Node& node, const engine::Node* top) {
    for (const engine::Node* at = &node; at; at = at->Parent()) {
      if (at == top) return true;
    }
    return false;
  }

  static void Report(const std::string& where, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
      ADD_FAILURE() << where << ": " << fault;
  }

  engine::SdlRuntime sdl_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
};

TEST_P(LabelPlaces, EveryRoomNewAndFull) {
  const std::pair<Line, const char*> lines[] = {
      {Line::kNew, "new"}, {Line::kSpots, "every spot bought"}, {Line::kFull, "full"}};
  for (int room = 0; room < Limits::rooms; ++room) {
    for (auto [line, name] : lines) {
      EnterRoom(room, line);
      Report("room " + std::to_string(room) + ", " + name, ScreenFaults());
    }
  }
}

TEST_P(LabelPlaces, EveryWindow) {
  EnterRoom(2, Line::kFull);
  State().handmadeShoeAmounts[0] = 12;
  Engine().FindBehaviour<Handmade>()->AddWarehouseShoe(0);
  auto open = [&](const char* name, const std::function<void()>& how) {
    how();
    Report(name, WindowFaults(At(std::string("Windows/") + name)));
  };
  open("robotWindow", [&] { Engine().FindBehaviour<Robots>()->ShowRobotWindow(3); });
  open("shoeSpotWindow", [&] { Engine().FindBehaviour<ShoeSpots>()->ShowShoeSpotWindow(1); });
  for (const char* name : {"handmadeWindow", "orderWindow", "blueprintWindow"}) {
    const char* control = name[0] == 'h'   ? "**/handmadeWarehouseAndOrders/stock"
                          : name[0] == 'o' ? "**/handmadeWarehouseAndOrders/ordersBtn"
                                           : "**/blueprinterObj";
    open(name, [&] { At(control).GetButton()->onClick.Invoke(); });
  }
  open("blueprintUnlockWindow", [&] { At("Windows/blueprintUnlockWindow").SetActive(true); });
  open("settingsWindow", [&] { At("**/HUD/settingsBtn").GetButton()->onClick.Invoke(); });
  open("skinWindow", [&] { At("Skins/lavaLamp").GetButton()->onClick.Invoke(); });
  open("leaderboardView",
       [&] { Engine().FindBehaviour<GPGManager>()->ShowLeaderboardHighestRoom(); });
  open("doorWindow", [&] { Rooms::Instance->ShowDoorWindow(); });
  open("adBoxWindow", [&] { Engine().FindBehaviour<AdBox>()->ShowAdBoxWindow(); });
  // The import's question, the longest it asks.
  open("questionWindow", [&] {
    Engine().FindBehaviour<QuestionWindow>()->Ask(
        "Replace this game with the pasted one?\nThis game: room 7, 999.99 oktabli cash\n"
        "Pasted: room 7, 999.99 oktabli cash",
        "Replace", "Keep mine", [] {});
  });
  // The goals with their longest texts in view, the factory's record, the day's gift (the
  // seventh, the longest).
  open("goalsWindow", [&] { At("**/HUD/goalsBtn").GetButton()->onClick.Invoke(); });
  open("statsWindow", [&] { Engine().FindBehaviour<Statistics>()->ShowStatsWindow(); });
  open("dailyGiftWindow", [&] { Engine().FindBehaviour<DailyGift>()->ShowDailyGiftWindow(7); });
  // The hourglass running: its count and its countdown in the bar's top row.
  Hourglass& hourglass = *Engine().FindBehaviour<Hourglass>();
  hourglass.GiveFreeHourglass(3);
  hourglass.UseHourglass();
  host_->Advance(2);
  Report("the hourglass running", ScreenFaults());
  // The sound wall, slid up over the workbench.
  SoundWall& sound = *Engine().FindBehaviour<SoundWall>();
  sound.ShowHideSoundWall();
  engine::Node& wall = *sound.soundWall;
  Report("soundWall", WindowFaults(wall));
  wall.SetActive(true);
  sound.ShowHideSoundWall();
  open("welcomeBackWindow", [&] {
    State().idleSecondsPassed = 4000;
    Engine().FindBehaviour<WelcomeBack>()->ShowWelcomeWindow();
  });
  // A long notice on the pop-up, which comes over everything: the save put right in two ways.
  engine::Node& popUp = At("PopUpPanel");
  Engine().FindBehaviour<PopUpPanel>()->PopUpMsg(
      "The pasted save held values no game could have made, so they were put right: the spot "
      "skin (back to Default); the idle level (lowered to the spots bought).");
  host_->Advance(0.5);
  auto inPopUp = [&popUp](const engine::Node& node) { return Below(node, &popUp); };
  std::vector<labels_test::DrawnLabel> notice = DrawLabels(Engine(), *canvas_, inPopUp);
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_TRUE(notice[0].drawn) << notice[0].Describe() << " draws nowhere";
  Report("PopUpPanel", PlaceFaults(notice, Engine().GetScreen().Height()));
}

// Texts that share their place with a picture keep clear of it: the idle panel's spelled-out
// production beside its level-up, and PERFECT! beside the marker stopped anywhere in the
// perfect middle of the circle, as the word grows in and settles.
TEST_P(LabelPlaces, TextsKeepClearOfThePicturesBesideThem) {
  EnterRoom(1, Line::kSpots);
  engine::Node& amount = At("**/idleProductionShow/idleAmount");
  ASSERT_NE(amount.GetLabel()->DisplayText().find("Production"), std::string::npos)
      << "the idle panel has folded already: " << amount.GetLabel()->DisplayText();
  engine::Node& plus = At("**/idleProductionShow/idleLvlUpBtn");
  plus.SetActive(true);
  ExpectClear(amount, plus, "beside the idle level-up");

  engine::Node& target = At("**/handmade/track/target");
  engine::Node& marker = At("**/handmade/track/marker");
  marker.GetAnimator()->Stop();
  target.GetAnimator()->PlayDefault();
  double played = 0;
  for (double at : {0.13, 0.3, 0.7}) {
    host_->Advance(at - played);
    played = at;
    for (float off : {-HandmadeHit::kPerfectReach, 0.f, HandmadeHit::kPerfectReach}) {
      marker.SetLocalPosition({target.LocalPosition().x + off, marker.LocalPosition().y});
      ExpectClear(At("**/handmade/track/target/perfect"), marker,
                  "at " + std::to_string(at) + " s, the marker " + std::to_string(off) + " off");
    }
  }
}

// 9:16, 9:19.5, 9:20 (the browser test's 360 x 800), the browser test's 412 x 915 and 9:21, the
// tallest shape the game fills.
INSTANTIATE_TEST_SUITE_P(Phones, LabelPlaces, ::testing::Values(1920, 2340, 2400, 2399, 2520));

}  // namespace
}  // namespace game::testing
