/*
 * Sends pointer events into an engine built over one small scene and checks which button callbacks
 * fire and in what order. The fixture hangs listeners on three buttons, and each appends a line to
 * the shared journal, so a test compares the whole journal with the expected sequence. A click is
 * journalled after the up, and only when the press ends as a tap. The last test leaves pointers
 * aside and checks how a button's look follows its interactable flag.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/InputRouter.h"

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
       "children": [{"name": "close", "x": 400, "y": -800, "w": 120, "h": 120, "button": true}]},
      {"name": "buy", "x": 300, "y": 1500, "w": 400, "h": 150, "image": {"sprite": "ui/green"},
       "button": {"interactable": false,
                  "disabled": {"sprite": "ui/grey", "color": "#c0c0c0",
                               "labels": {"price": "#ff8000"}}},
       "children": [{"name": "price", "label": {"text": "80", "color": "#ffffff"}}]}
    ]})"}});
    Start();
    // The window is still inactive here, yet its close button is found and wired, so a test only
    // has to activate the window.
    for (const char* name : {"robot", "locked", "window/close"}) {
      Button* button = At(name).GetButton();
      std::string label = name;
      // Captures a copy of the label, because the string is local to one pass of the loop and the
      // listener outlives it.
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
  // The window's centre (540, 960) plus the child's offset (400, -800) puts this tap at (940,
  // 160).
  Tap(At("window/close").WorldPosition());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"window/close:down", "window/close:up",
                                                 "window/close:click"}));
  EXPECT_EQ(engine_->ButtonAt({300, 300}), nullptr);
}

TEST_F(Input, PressAndHoldGivesDownThenUpAndADragIsNotATap) {
  engine_->PointerDown({300, 300});
  engine_->PointerMove({300, 300 + InputRouter::kDragThreshold + 1});
  // Still inside the robot, which spans 200 to 400 on both axes, so it is the earlier move that
  // costs the click, not where the finger lifts.
  engine_->PointerUp({300, 330});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down", "robot:up"}));
  // Releasing somewhere else is no tap either.
  Journal().clear();
  engine_->PointerDown({300, 300});
  engine_->PointerUp({700, 300});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down", "robot:up"}));
}

TEST_F(Input, ACancelledTouchEndsItsPressWithoutATap) {
  engine_->PointerDown({300, 300});
  engine_->PointerCancel();
  // Adds nothing to the journal: the cancel has already delivered the up and ended the press.
  engine_->PointerUp({300, 300});  // the system's lift that follows a cancel
  Tap({300, 300});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down", "robot:up", "robot:down", "robot:up",
                                                 "robot:click"}));
}

TEST_F(Input, ADestroyedButtonForgetsItsPress) {
  engine_->PointerDown({300, 300});
  // Destroyed between down and up, so the lift must find no press to finish; neither up nor click
  // is journalled.
  engine_->Destroy(At("robot"));
  engine_->PointerUp({300, 300});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"robot:down"}));
}

TEST_F(Input, AButtonWearsTheLookOfItsStateWhoeverSetsTheFlag) {
  Node& buy = At("buy");
  Button& button = *buy.GetButton();
  const Label& price = *At("buy/price").GetLabel();
  struct Seen {
    std::string sprite;
    Color tint;
    Color price;
  };
  // Reads the live objects but returns copies, so a look taken earlier can be compared after the
  // flag changes.
  auto seen = [&] {
    return Seen{buy.GetImage()->sprite->name, buy.GetImage()->color, price.color};
  };
  // Built not interactable: the disabled look from the start.
  Seen off = seen();
  EXPECT_EQ(off.sprite, "grey");
  // Hex c0 is 192, and the sprite's name is the part of "ui/grey" after the slash.
  EXPECT_EQ(off.tint, (Color{192, 192, 192, 255}));
  EXPECT_EQ(off.price, (Color{255, 128, 0, 255}));
  button.interactable = true;
  Seen on = seen();
  EXPECT_EQ(on.sprite, "green");
  EXPECT_EQ(on.tint, (Color{255, 255, 255, 255}));
  EXPECT_EQ(on.price, (Color{255, 255, 255, 255}));
  // Setting the same state again, or flipping back, always lands on that state's look.
  button.interactable = true;
  EXPECT_EQ(seen().sprite, "green");
  button.interactable = false;
  EXPECT_EQ(seen().sprite, "grey");
  EXPECT_EQ(seen().price, off.price);
  EXPECT_FALSE(button.interactable);
}

}  // namespace
}  // namespace engine::testing
