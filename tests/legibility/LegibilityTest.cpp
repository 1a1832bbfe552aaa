// What a player reads and touches on every view, measured on the 1080 x 1920 design frame:
// every text at least 28 px, every button at least 48 dp (130 px) with its centre on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../startup/GameHost.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/Robots.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/SoundWall.h"
#include "game/state/savefile/Limits.h"

namespace game::testing {
namespace {

constexpr float kWidth = 1080, kHeight = 1920;
constexpr float kSmallestText = 28;
// 48 dp on a phone 1080 px wide at about 2.7 px a dp.
constexpr float kSmallestButton = 130;

class Legibility : public GameHost {
 protected:
  void SetUp() override {
    GameHost::SetUp();
    Launch();
    host_->Advance(3);
  }

  // Every object of every loaded scene, shown or not: hidden views are laid out all the same.
  // Only `only` and what it holds when it is given; never `skip` and what it holds.
  void Walk(const std::function<void(const engine::Node&)>& visit, const engine::Node* only,
            const engine::Node* skip) {
    Engine().SyncVisuals();
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
      if (&node == skip) return;
      visit(node);
      for (const auto& child : node.Children())
        walk(*child);
    };
    if (only) return walk(*only);
    for (engine::Scene* scene : Engine().GetScenes()) {
      for (const auto& top : scene->Root().Children())
        walk(*top);
    }
  }

  // The faults on the views as they are now.
  std::vector<std::string> Faults(const engine::Node* only = nullptr,
                                  const engine::Node* skip = nullptr) {
    std::vector<std::string> faults;
    Walk(
        [&](const engine::Node& node) {
          if (const engine::Label* label = node.GetLabel()) {
            float size = label->fontSize * node.WorldScale().y;
            if (size + 0.01f < kSmallestText) {
              faults.push_back(node.PathName() + ": text of " + std::to_string(size) + " px");
            }
          }
          if (node.GetButton()) {
            engine::Rect rect = node.WorldRect();
            float left = std::max(rect.Left(), 0.0f), right = std::min(rect.Right(), kWidth);
            float top = std::max(rect.Top(), 0.0f), bottom = std::min(rect.Bottom(), kHeight);
            float cx = rect.center.x, cy = rect.center.y;
            if (cx < 0 || cx > kWidth || cy < 0 || cy > kHeight) {
              faults.push_back(node.PathName() + ": a button off the screen");
            } else if (right - left + 0.5f < kSmallestButton ||
                       bottom - top + 0.5f < kSmallestButton) {
              faults.push_back(node.PathName() + ": a button of " + std::to_string(right - left) +
                               " x " + std::to_string(bottom - top) + " px");
            }
          }
        },
        only, skip);
    return faults;
  }
};

TEST_F(Legibility, EveryTextAndButtonOfEveryRoomAndWindowIsBigEnough) {
  // The sound wall waits below the screen until the flower slides it up: it is measured out,
  // the rest (the workbench sinks away behind the wall) with it in.
  SoundWall& sound = *Engine().FindBehaviour<SoundWall>();
  std::vector<std::string> faults = Faults(nullptr, sound.soundWall);
  // The windows' lists fill with entries when they open.
  Engine().FindBehaviour<Robots>()->ShowRobotWindow(0);
  Engine().FindBehaviour<ShoeSpots>()->ShowShoeSpotWindow(0);
  // The workshop's windows from their own controls, the warehouse with a shoe in store, and
  // the printer's with the window of a new blueprint over it.
  State().handmadeShoeAmounts[0] = 12;
  Engine().FindBehaviour<Handmade>()->AddWarehouseShoe(0);
  for (const char* control : {"**/handmadeWarehouseAndOrders/stock",
                              "**/handmadeWarehouseAndOrders/ordersBtn", "**/blueprinterObj"}) {
    At(control).GetButton()->onClick.Invoke();
  }
  At("**/blueprintUnlockWindow").SetActive(true);
  // Once they have grown open.
  host_->Advance(0.3);
  for (const std::string& fault : Faults(nullptr, sound.soundWall))
    faults.push_back(fault);
  sound.ShowHideSoundWall();
  host_->Advance(1);
  for (const std::string& fault : Faults(sound.soundWall))
    faults.push_back(fault);
  for (const std::string& fault : faults)
    ADD_FAILURE() << fault;
}

// The heads-up bar's buttons lie side by side, each a whole target a thumb can reach, and
// none reaches down over a room's robots.
TEST_F(Legibility, TheBarsButtonsCoverNoneOfEachOtherNorAnyRobot) {
  const char* buttons[] = {"HUD/settingsBtn",    "IdleHUD/idleProductionShow", "IdleHUD/hourglass",
                           "SoundCorner/flower", "SoundCorner/leaderboardBtn", "Skins/lavaLamp"};
  Engine().SyncVisuals();
  std::vector<std::pair<std::string, engine::Rect>> rects;
  for (const char* path : buttons) {
    engine::Node* node = Engine().Find(path);
    ASSERT_NE(node, nullptr) << path;
    rects.emplace_back(path, node->WorldRect());
  }
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() &&
           b.Top() < a.Bottom();
  };
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(overlap(rects[i].second, rects[j].second))
          << rects[i].first << " covers " << rects[j].first;
    }
  }
  for (int room = 0; room < Limits::rooms; ++room) {
    engine::Node* robots = Engine().Find("Rooms/Room" + std::to_string(room) + "/Robots");
    ASSERT_NE(robots, nullptr);
    for (const auto& robot : robots->Children()) {
      for (const auto& [path, rect] : rects) {
        EXPECT_FALSE(overlap(rect, robot->WorldRect())) << path << " covers " << robot->PathName();
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
