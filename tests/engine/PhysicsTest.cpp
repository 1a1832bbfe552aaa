#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/physics/Mover.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::testing {
namespace {

// A box at the end of a belt: notes what arrives and when, and puts tagged arrivals away.
class Box : public Behaviour {
 public:
  void OnTriggerEnter(Node& other) override {
    if (other.Tag() != "ShoePref") return;
    char at[32];
    std::snprintf(at, sizeof at, "%.6f", GetEngine().GetScheduler().GameTime());
    Journal().push_back(other.Name() + "@" + at);
    other.SetActive(false);
  }
};

// An area on the way that only notes who passes.
class Gate : public Behaviour {
 public:
  void OnTriggerEnter(Node& other) override {
    char at[32];
    std::snprintf(at, sizeof at, "%.6f", GetEngine().GetScheduler().GameTime());
    Journal().push_back(GetNode().Name() + ":" + other.Name() + "@" + at);
  }
};

class Physics : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    registry_.Register<Box>("Box");
    registry_.Register<Gate>("Gate");
    // A belt from (100, 500) to (700, 500) on screen at 200 units a second, and a box whose
    // area starts 40 units before the belt's end.
    WriteContent({{"main.json", R"({"objects": [
      {"name": "Line", "x": 400, "y": 500, "w": 800, "h": 200, "children": [
        {"name": "belt", "behaviours": [{"type": "Carrier", "fields": {
          "path": [[-300, 0], [300, 0]], "speed": 200, "tag": "ShoePref",
          "catchCenter": [0, 0], "catchSize": [800, 200]}}]},
        {"name": "box", "x": 300, "w": 60, "h": 60, "trigger": {"w": 60, "h": 60},
         "behaviours": [{"type": "Box"}]},
        {"name": "gate", "x": 0, "w": 20, "h": 20, "active": false, "trigger": {},
         "behaviours": [{"type": "Gate"}]},
        {"name": "gate2", "x": 0, "w": 20, "h": 20, "active": false, "trigger": {},
         "behaviours": [{"type": "Gate"}]},
        {"name": "shoes", "children": [
          {"name": "shoe", "active": false, "tag": "ShoePref", "w": 20, "h": 20, "mover": {}},
          {"name": "stone", "active": false, "w": 20, "h": 20, "mover": {}},
          {"name": "a", "active": false, "tag": "ShoePref", "w": 20, "h": 20, "mover": {}},
          {"name": "b", "active": false, "tag": "ShoePref", "w": 20, "h": 20, "mover": {}},
          {"name": "c", "active": false, "tag": "ShoePref", "w": 20, "h": 20, "mover": {}}
        ]}
      ]}
    ]})"}});
  }

  // Puts a shoe down beside the belt, as a robot does.
  void Place(const std::string& name, Vec2 local) {
    Node& shoe = At("Line/shoes/" + name);
    shoe.SetActive(true);
    shoe.SetLocalPosition(local);
  }
};

TEST_F(Physics, AShoeReachesItsBoxAtTheSameMomentAtAnyFrameRate) {
  std::vector<std::vector<std::string>> runs;
  for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 240, 0.7}) {
    Start();
    Journal().clear();
    Run(0.5, frame);
    Place("shoe", {-200, -40});  // 40 units off the belt, 500 units from the box's area
    Run(5, frame);
    runs.push_back(Journal());
  }
  // 40 units to the belt, then from x = -200 to the area's edge at 300 - 30 - 10 = 260.
  double arrival = 0.5 + (40.0 + 460.0) / 200.0;
  char expected[64];
  std::snprintf(expected, sizeof expected, "shoe@%.6f", arrival);
  for (const auto& run : runs)
    EXPECT_EQ(run, std::vector<std::string>{expected});
}

TEST_F(Physics, TheSceneSamplesThePathForWhereThingsAreShown) {
  Start();
  Place("shoe", {-300, 0});
  Run(1);
  EXPECT_NEAR(At("Line/shoes/shoe").LocalPosition().x, -100, 1e-3);
  // Faster game time moves it faster.
  engine_->SetTimeScale(2);
  Run(0.5);
  EXPECT_NEAR(At("Line/shoes/shoe").LocalPosition().x, 100, 1e-3);
}

TEST_F(Physics, AreasIgnoreWhatTheyAreNotLookingForAndHiddenMoversStop) {
  Start();
  Place("stone", {-300, 0});
  Run(5);
  EXPECT_TRUE(Journal().empty());  // the belt only carries tagged objects
  EXPECT_EQ(engine_->GetPhysics().TravellingCount(), 0u);
  Place("shoe", {-300, 0});
  Run(1);
  At("Line/shoes/shoe").SetActive(false);
  Run(5);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(engine_->GetPhysics().TravellingCount(), 0u);
}

TEST_F(Physics, APutAwayShoeCanBeSentAgain) {
  Start();
  Place("shoe", {260, 0});  // already inside the area: it enters as soon as it is put down
  engine_->Step(0.01);
  EXPECT_EQ(Journal(), std::vector<std::string>{"shoe@0.000000"});
  Place("shoe", {0, 0});
  Run(2);
  EXPECT_EQ(Journal().size(), 2u);
}

// Shoes leave the belt in any order (hidden, or put away at the box) and the others ride on; an
// area that goes sends those heading for it on to the next one.
TEST_F(Physics, TravellersLeaveInAnyOrderAndALostAreaSendsThemOn) {
  Start();
  // A stone put down off the belt has the physics look at the belts and areas shown so far;
  // the gate shown after it is noticed all the same.
  Place("stone", {0, 300});
  engine_->FinishLoads();
  At("Line/gate").SetActive(true);
  // The gate's area reaches from -20 to 20 for a shoe 20 wide, the box's from 260.
  Place("a", {-300, 0});
  Place("b", {-250, 0});
  Place("c", {-200, 0});
  Run(0.1);
  At("Line/shoes/b").SetActive(false);
  Place("b", {-300, 0});  // sent again from the start
  Run(2.4);
  // c is put away; a and b still show where their paths put them.
  EXPECT_NEAR(At("Line/shoes/a").LocalPosition().x, 200, 1e-3);
  EXPECT_NEAR(At("Line/shoes/b").LocalPosition().x, 180, 1e-3);
  Run(1.6);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"gate:c@0.900000", "gate:a@1.400000", "gate:b@1.500000",
                                      "c@2.300000", "a@2.800000", "b@2.900000"}));
  EXPECT_EQ(engine_->GetPhysics().TravellingCount(), 0u);

  Journal().clear();
  Place("b", {-300, 0});
  Place("c", {-200, 0});
  Place("a", {-30, 0});
  Run(0.2);
  // From 4.1 s: a has passed the gate when it goes; the others go straight on to the box.
  engine_->Destroy(At("Line/gate"));
  Run(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"gate:a@4.150000", "a@5.550000", "c@6.400000",
                                                 "b@6.900000"}));
  EXPECT_EQ(engine_->GetPhysics().TravellingCount(), 0u);
}

// Two areas reached at one moment are entered in the order of the content, whichever was
// shown first.
TEST_F(Physics, AreasReachedAtOneMomentAreEnteredInTheirOrder) {
  Start();
  At("Line/gate2").SetActive(true);
  At("Line/gate").SetActive(true);
  Place("a", {-200, 0});
  Run(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"gate:a@0.900000", "gate2:a@0.900000"}));
}

}  // namespace
}  // namespace engine::testing
