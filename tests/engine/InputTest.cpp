#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace engine::testing {
namespace {

class Input : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent({{"main.json", R"({"objects": [
      {"name": "robot", "x": 300, "y": 300, "w": 200, "h": 200, "button": true,
       "children": [{"name": "level", "label": {"text": "1"}}]},
      {"name": "locked", "x": 700, "y": 300, "w": 200, "h": 200, "button": {"interactable": false}},
      {"name": "window", "x": 540, "y": 960, "w": 1080, "h": 1920, "active": false,
       "image": {"block": true},
       "children": [{"name": "close", "x": 400, "y": -800, "w": 120, "h": 120, "button": true}]}
    ]})"}});
    Start();
    for (const char* name : {"robot", "locked", "window/close"}) {
      Button* button = At(name).GetButton();
      std::string label = name;
      button->onClick.AddListener([label] { Journal().push_back(label + ":click"); });
      button->onPointerDown.AddListener([label] { Journal().push_back(label + ":down"); });
      button->onPointerUp.AddListener([label] { Journal().push_back(label + ":up"); });
    }
  }
  void Tap(Vec2 point) {
    engine_->PointerDown(point);
    engine_->PointerUp(point);
  }
};

TEST_F(Input, ATapReachesTheButtonUnderTheFingerThroughItsChildren) {
  Tap({300, 300});  // on the level label, which is not a button
  Tap({650, 350});  // a button that is not interactable
  Tap({50, 50});    // nothing there
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down", "robot:up", "robot:click"}));
}

TEST_F(Input, AnOpenWindowCoversWhatIsBehindIt) {
  At("window").SetActive(true);
  Tap({300, 300});
  Tap(At("window/close").WorldPosition());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"window/close:down", "window/close:up",
                                                 "window/close:click"}));
  EXPECT_EQ(engine_->ButtonAt({300, 300}), nullptr);
}

TEST_F(Input, PressAndHoldGivesDownThenUpAndADragIsNotATap) {
  engine_->PointerDown({300, 300});
  engine_->PointerMove({300, 300 + InputRouter::kDragThreshold + 1});
  engine_->PointerUp({300, 330});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down", "robot:up"}));
  // Releasing somewhere else is no tap either.
  Journal().clear();
  engine_->PointerDown({300, 300});
  engine_->PointerUp({700, 300});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down", "robot:up"}));
}

TEST_F(Input, ADestroyedButtonForgetsItsPress) {
  engine_->PointerDown({300, 300});
  engine_->Destroy(At("robot"));
  engine_->PointerUp({300, 300});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down"}));
}

}  // namespace
}  // namespace engine::testing
