#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "engine/content/Binder.h"
#include "engine/content/NodeTemplate.h"

namespace engine::testing {
namespace {

// Fills a list from a template, newest first, as the game's windows do.
class ListFiller : public Behaviour {
 public:
  Node* content = nullptr;
  const NodeTemplate* entry = nullptr;
  void Bind(Binder& binder) override {
    binder.Ref("content", content);
    binder.Template("entry", entry);
  }
  void Refill(int count) {
    while (content->ChildCount() > 0)
      GetEngine().Destroy(*content->Child(0));
    for (int i = 0; i < count; ++i) {
      Node& made = GetEngine().Instantiate(*entry, *content);
      made.SetAsFirstSibling();
      made.Find("label")->GetLabel()->text = std::to_string(i);
      Button* button = made.GetButton();
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this, i] {
        Journal().push_back("picked " + std::to_string(i));
        Refill(3);  // a click that rebuilds its own list
      });
    }
  }
};

// Holds what a scene's references name, to compare with a search at run time.
class Pointers : public Behaviour {
 public:
  static constexpr const char* kFields[] = {"first", "nested", "early", "indexed", "relative"};
  Node* found[5] = {};
  void Bind(Binder& binder) override {
    for (int i = 0; i < 5; ++i)
      binder.Ref(kFields[i], found[i]);
  }
};

class Objects : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    registry_.Register<ListFiller>("ListFiller");
    registry_.Register<Pointers>("Pointers");
    WriteContent({{"main.json", R"({
      "templates": {
        "entry": {"name": "entry", "w": 300, "h": 100, "button": true,
                  "children": [{"name": "label", "label": {"text": ""}}]},
        "card": {"name": "card", "children": [
          {"template": "entry", "name": "inner", "x": 7},
          {"name": "plain", "label": {"text": "as written"}}]}
      },
      "objects": [
        {"name": "Window", "x": 540, "y": 960, "w": 600, "h": 400,
         "behaviours": [{"type": "ListFiller",
                         "fields": {"content": "**/list/content", "entry": "entry"}}],
         "children": [
           {"name": "list", "w": 400, "h": 250, "scroll": {"spacing": 10, "padding": 5},
            "children": [{"name": "content", "w": 400, "h": 250}]},
           {"name": "level", "label": {"text": "Level 1"}},
           {"name": "level", "label": {"text": "second of the name"}}
         ]},
        {"name": "Deep", "children": [
           {"name": "a", "children": [{"name": "b", "children": [{"name": "c"}]},
                                      {"name": "level"}]},
           {"name": "c"},
           {"name": "pointers", "behaviours": [{"type": "Pointers", "fields": {
             "first": "**/level", "nested": "**/a/level", "early": "**/c",
             "indexed": "**/Deep/#1", "relative": "../a/b"}}]}
         ]}
      ]})"}});
    Start();
    filler_ = engine_->FindBehaviour<ListFiller>();
  }
  ListFiller* filler_ = nullptr;
};

TEST_F(Objects, PathsReachObjectsByNameIndexAndSearch) {
  EXPECT_EQ(&At("Window/level"), &At("Window/#1"));
  EXPECT_EQ(At("Window/level").GetLabel()->text, "Level 1");
  EXPECT_EQ(At("**/Window/#2").GetLabel()->text, "second of the name");
  EXPECT_EQ(&At("**/content"), &At("Window/list/content"));
  EXPECT_EQ(engine_->Find("Window/#9"), nullptr);
  EXPECT_EQ(engine_->Find("Window/#x"), nullptr);
  EXPECT_EQ(engine_->Find("**/nothing"), nullptr);
}

// References bound when the scene is built name what a search finds later: the first so named
// depth first, a deeper one in an earlier branch before a shallow one in a later branch.
TEST_F(Objects, ReferencesBoundAtTheBuildAreWhatASearchFinds) {
  const Pointers& pointers = *engine_->FindBehaviour<Pointers>();
  const char* paths[] = {"**/level", "**/a/level", "**/c", "**/Deep/#1", "Deep/a/b"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(pointers.found[i], engine_->Find(paths[i])) << Pointers::kFields[i];
  EXPECT_EQ(pointers.found[0], &At("Window/level"));
  EXPECT_EQ(pointers.found[1], &At("Deep/a/level"));
  EXPECT_EQ(pointers.found[2], &At("Deep/a/b/c"));
  EXPECT_EQ(pointers.found[3], &At("Deep/c"));
}

// A template whose parts are other templates builds the same objects every time, and what the
// game does to one instance is not in the next.
TEST_F(Objects, EveryInstanceOfATemplateStartsAsItsContentSays) {
  const NodeTemplate& card = *engine_->GetActiveScene()->FindTemplate("card");
  Node& parent = At("Deep");
  for (int i = 0; i < 3; ++i) {
    Node& made = engine_->Instantiate(card, parent);
    Node* label = made.Find("inner/label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel()->text, "");
    EXPECT_FLOAT_EQ(made.Find("inner")->LocalPosition().x, 7);
    EXPECT_TRUE(made.Find("inner")->GetButton());
    EXPECT_EQ(made.Find("plain")->GetLabel()->text, "as written");
    label->GetLabel()->text = "changed";
    made.Find("plain")->GetLabel()->text = "changed";
    made.Find("inner")->SetLocalPosition({1, 1});
  }
}

TEST_F(Objects, EntriesPutFirstRunFromTheNewestAndLayOutInThatOrder) {
  filler_->Refill(4);
  EXPECT_EQ(At("**/content").ChildCount(), 4u);
  EXPECT_EQ(At("**/content/#0/label").GetLabel()->text, "3");
  EXPECT_EQ(At("**/content/#3/label").GetLabel()->text, "0");
  // Rows from the top of the viewport: padding, then entry height and spacing.
  EXPECT_FLOAT_EQ(At("**/content/#0").LocalPosition().y, -125 + 5 + 50);
  EXPECT_FLOAT_EQ(At("**/content/#1").LocalPosition().y, -125 + 5 + 100 + 10 + 50);
}

TEST_F(Objects, AClickThatRebuildsItsOwnListIsSafe) {
  filler_->Refill(2);
  Node& first = At("**/content/#0");
  Vec2 point = first.WorldPosition();
  engine_->PointerDown(point);
  engine_->PointerUp(point);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"picked 1"}));
  EXPECT_EQ(At("**/content").ChildCount(), 3u);
}

TEST_F(Objects, DestroyedObjectsLeaveAtOnce) {
  filler_->Refill(3);
  Node& list = At("**/content");
  engine_->Destroy(*list.Child(1));
  EXPECT_EQ(list.ChildCount(), 2u);
  EXPECT_EQ(list.Child(1)->Find("label")->GetLabel()->text, "0");
  engine_->Step(0.1);
}

TEST_F(Objects, ScrollingIsClampedAndResetLeavesTheTopShowing) {
  filler_->Refill(6);
  ScrollList& list = *At("**/list").GetScrollList();
  list.offset = 10000;
  engine_->SyncVisuals();
  // 6 rows of 100 with 5 gaps of 10 and 5 padding each end, in a 250-high view.
  EXPECT_FLOAT_EQ(list.offset, 5 + 6 * 100 + 5 * 10 + 5 - 250);
  list.ResetScroll();
  EXPECT_FLOAT_EQ(At("**/content/#0").LocalPosition().y, -125 + 5 + 50);
}

// A finger on the list that moves `step` along y each frame for `frames` frames, then rests
// `still` seconds before it lifts; the offset where it lifted.
float Flick(Engine& engine, Vec2 at, float step, int frames, double still = 0) {
  constexpr double kFrame = 1.0 / 60;
  engine.PointerDown(at);
  for (int i = 0; i < frames; ++i) {
    engine.Step(kFrame);
    at.y += step;
    engine.PointerMove(at);
  }
  if (still > 0) engine.Step(still);
  engine.Step(kFrame);
  engine.PointerUp(at);
  engine.SyncVisuals();
  return engine.Find("**/list")->GetScrollList()->offset;
}

TEST_F(Objects, AListLetGoWhileMovingGlidesOnAndStopsAtRestOrAtItsEnd) {
  filler_->Refill(20);  // 20 rows: the far end is 5 + 20 * 100 + 19 * 10 + 5 - 250 = 1950
  ScrollList& list = *At("**/list").GetScrollList();
  Vec2 middle = At("**/list").WorldPosition();
  auto restingAfter = [&](double seconds) {
    engine_->Step(seconds);
    engine_->SyncVisuals();
    return list.offset;
  };
  // 60 units in four frames (900 a second): it glides on, slows and rests.
  float lifted = Flick(*engine_, middle, -20, 3);
  EXPECT_FLOAT_EQ(lifted, 60);
  float soon = restingAfter(0.1);
  EXPECT_GT(soon, lifted + 30);
  float rest = restingAfter(5);
  EXPECT_GT(rest, lifted + 200);
  EXPECT_LT(rest, 1950);
  EXPECT_FALSE(list.Flinging());
  EXPECT_FLOAT_EQ(restingAfter(1), rest);

  // A hard flick meets the far end and stops there; one back meets the start.
  Flick(*engine_, middle, -150, 3);
  EXPECT_FLOAT_EQ(restingAfter(5), 1950);
  Flick(*engine_, middle, 150, 3);
  EXPECT_FLOAT_EQ(restingAfter(5), 0);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(Objects, AListStaysWhereItWasLetGoWithoutSpeed) {
  filler_->Refill(20);
  ScrollList& list = *At("**/list").GetScrollList();
  Vec2 middle = At("**/list").WorldPosition();
  struct Case {
    const char* what;
    float step;
    double still;
  };
  const Case cases[] = {
      {"a slow drag", -2, 0},
      {"a quick drag held still before the lift", -40, 0.2},
  };
  for (const Case& c : cases) {
    list.ResetScroll();
    float lifted = Flick(*engine_, middle, c.step, 20, c.still);
    engine_->Step(1);
    engine_->SyncVisuals();
    EXPECT_FLOAT_EQ(list.offset, lifted) << c.what;
  }
  // A touch the system cancels mid-flick leaves the list where it was.
  list.ResetScroll();
  engine_->PointerDown(middle);
  for (int i = 1; i <= 3; ++i) {
    engine_->Step(1.0 / 60);
    engine_->PointerMove(middle + Vec2{0, -30.0f * i});
  }
  engine_->PointerCancel();
  engine_->Step(1);
  engine_->SyncVisuals();
  EXPECT_FLOAT_EQ(list.offset, 90);
}

TEST_F(Objects, ATouchOnAGlidingListStopsItAndTapsNothing) {
  filler_->Refill(20);
  ScrollList& list = *At("**/list").GetScrollList();
  Vec2 middle = At("**/list").WorldPosition();
  Flick(*engine_, middle, -40, 3);
  engine_->Step(0.05);
  engine_->PointerDown(middle);
  engine_->PointerUp(middle);
  float caught = list.offset;
  engine_->Step(1);
  engine_->SyncVisuals();
  EXPECT_FLOAT_EQ(list.offset, caught);
  EXPECT_TRUE(Journal().empty());
  // The next tap on an entry is a tap again.
  Node* shown = nullptr;
  for (const auto& entry : At("**/content").Children()) {
    if (!shown || std::fabs(entry->WorldPosition().y - middle.y) <
                      std::fabs(shown->WorldPosition().y - middle.y)) {
      shown = entry.get();
    }
  }
  Vec2 onEntry = shown->WorldPosition();
  engine_->PointerDown(onEntry);
  engine_->PointerUp(onEntry);
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(Objects, ActiveInHierarchyFollowsEveryParent) {
  Node& label = At("Window/level");
  At("Window").SetActive(false);
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_FALSE(label.ActiveInHierarchy());
  At("Window").SetActive(true);
  EXPECT_TRUE(label.ActiveInHierarchy());
}

// World places are kept between questions: every way an object or one above it moves must
// show in the places below it at once.
TEST(WorldPlace, FollowsEveryMoveOfTheObjectAndThoseAboveIt) {
  Node root("root");
  Node& arm = root.AddChild(std::make_unique<Node>("arm"));
  Node& hand = arm.AddChild(std::make_unique<Node>("hand"));
  Node& other = root.AddChild(std::make_unique<Node>("other"));
  hand.SetLocalPosition({10, 0});
  EXPECT_EQ(hand.WorldPosition(), (Vec2{10, 0}));

  struct Move {
    const char* what;
    std::function<void()> move;
    Vec2 hand;
  };
  const std::vector<Move> moves = {
      {"the arm moves",
       [&] {
         arm.SetLocalPosition({5, 5});
       },
       {15, 5}},
      {"the arm grows",
       [&] {
         arm.SetScale({2, 2});
       },
       {25, 5}},
      {"the arm turns", [&] { arm.SetRotation(90); }, {5, 25}},
      {"the top moves",
       [&] {
         root.SetLocalPosition({100, 0});
       },
       {105, 25}},
      {"the hand moves",
       [&] {
         hand.SetLocalPosition({0, 10});
       },
       {85, 5}},
      {"the hand changes arm", [&] { hand.SetParent(other); }, {100, 10}},
      {"its new arm moves",
       [&] {
         other.SetLocalPosition({0, 50});
       },
       {100, 60}},
  };
  for (const Move& step : moves) {
    SCOPED_TRACE(step.what);
    step.move();
    Vec2 at = hand.WorldPosition();
    EXPECT_NEAR(at.x, step.hand.x, 1e-4f);
    EXPECT_NEAR(at.y, step.hand.y, 1e-4f);
  }
  // Asking again gives the same, to the bit.
  EXPECT_EQ(hand.WorldPosition(), hand.WorldPosition());
  EXPECT_EQ(hand.WorldToLocal(hand.LocalToWorld({3, 4})), (Vec2{3, 4}));
}

TEST(Label, ReversedLabelsShowTheirTextTheRightWayRound) {
  Label label;
  label.text = "04 :noitcudorP eldI";
  label.reversed = true;
  EXPECT_EQ(label.DisplayText(), "Idle Production: 40");
  label.text = "\u00e9t\u00e9";  // whole characters stay whole
  EXPECT_EQ(label.DisplayText(), "\u00e9t\u00e9");
}

}  // namespace
}  // namespace engine::testing
