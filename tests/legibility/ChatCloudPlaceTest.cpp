// Mirra's chat cloud stays up for about five seconds: wherever it floats, it must hide no control
// of any room (a locked stall's price is the player's next goal) nor of the bars around them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../startup/GameHost.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/controllers/Handmade.h"

namespace game::testing {
namespace {

// The windows draw over the cloud.
bool IsWindowLayer(const engine::Node& node) {
  return node.Name() == "Windows";
}

class ChatCloudPlace : public GameHost {
 protected:
  void SetUp() override {
    GameHost::SetUp();
    Launch();
    host_->Advance(3);
  }

  // Every button of every room, shown or not (a locked robot or stall shows later), with the
  // heads-up bars and the workshop; the windows open over the cloud, so
  // they are left out.
  std::vector<const engine::Node*> Controls(const engine::Node& cloud) {
    std::vector<const engine::Node*> controls;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
      if (&node == &cloud || IsWindowLayer(node)) return;
      if (node.GetButton()) controls.push_back(&node);
      for (const auto& child : node.Children())
        walk(*child);
    };
    for (engine::Scene* scene : Engine().GetScenes()) {
      for (const auto& top : scene->Root().Children())
        walk(*top);
    }
    return controls;
  }
};

TEST_F(ChatCloudPlace, HidesNoControlOfAnyRoomWhileItSpeaks) {
  Engine().FindBehaviour<Handmade>()->ShowChatCloud("Open the Printer to unlock new blueprints!!!");
  // Grown to its full size.
  host_->Advance(1);
  engine::Node& cloud = At("**/Workshop/chatCloud");
  ASSERT_TRUE(cloud.ActiveInHierarchy());
  Engine().SyncVisuals();
  // At the top of its swell it is 5 % larger.
  engine::Rect place = cloud.WorldRect();
  place.size = place.size * 1.05f;
  EXPECT_GE(place.Left(), 0);
  EXPECT_LE(place.Right(), 1080);
  for (const engine::Node* control : Controls(cloud)) {
    // Mirra herself is what it points at, and her bench takes a press anywhere on it.
    if (control->Name() == "assistant") continue;
    EXPECT_FALSE(place.Overlaps(control->WorldRect()))
        << control->PathName() << " is under the cloud";
  }
}

}  // namespace
}  // namespace game::testing
