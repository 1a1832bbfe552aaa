// Objects anchored to the screen's edges share out the height a tall phone adds to the design.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "engine/content/NodeTemplate.h"

namespace engine::testing {
namespace {

// Writes down where its object is when it is created: before any step of the game runs.
class PlaceRecorder : public Behaviour {
 public:
  const NodeTemplate* badge = nullptr;
  void Bind(Binder& binder) override { binder.Template("badge", badge); }
  void Awake() override {
    Journal().push_back(std::to_string(static_cast<int>(GetNode().WorldPosition().y)));
  }
};

class ScreenAnchors : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    registry_.Register<PlaceRecorder>("PlaceRecorder");
    WriteContent({{"main.json", R"({
      "templates": {"badge": {"name": "badge", "anchor": "bottom", "y": 10}},
      "objects": [
        {"name": "Bar", "anchor": "top", "x": 540, "y": 90, "children": [
          {"name": "hand", "anchor": "bottom", "y": 1600},
          {"name": "plain", "y": 20}]},
        {"name": "Room", "anchor": "middle", "x": 540, "y": 960, "children": [
          {"name": "robot", "y": -600, "behaviours": [
            {"type": "PlaceRecorder", "fields": {"badge": "badge"}}]}]},
        {"name": "Bench", "anchor": "bottom", "x": 540, "y": 1800, "children": [
          {"name": "cloud", "anchor": "middle", "y": -500}]},
        {"name": "Loose", "y": 1900}
      ]})"}});
  }

  float Y(const std::string& path) { return engine_->Find(path)->WorldPosition().y; }
};

TEST_F(ScreenAnchors, EachEdgeKeepsItsDistanceAndWhatIsBelowFollows) {
  struct Case {
    float screen;  // what the host says
    float height;  // what the design takes
  };
  for (Case c : {Case{1920, 1920}, Case{2340, 2340}, Case{2400, 2400}, Case{2520, 2520},
                 Case{3000, 2520}, Case{1000, 1920}}) {
    SCOPED_TRACE(c.screen);
    Journal().clear();
    Create().SetScreenHeight(c.screen);
    engine_->Boot(0);
    engine_->FinishLoads();
    float added = c.height - 1920;
    EXPECT_EQ(engine_->GetScreen().Height(), c.height);
    EXPECT_EQ(Y("Bar"), 90);
    EXPECT_EQ(Y("Bar/plain"), 110);
    EXPECT_EQ(Y("Bar/hand"), 1690 + added);  // a bottom object inside a top one
    EXPECT_EQ(Y("Room"), 960 + added / 2);
    EXPECT_EQ(Y("Room/robot"), 360 + added / 2);
    EXPECT_EQ(Y("Bench"), 1800 + added);
    EXPECT_EQ(Y("Bench/cloud"), 1300 + added / 2);  // a middle one inside a bottom one
    EXPECT_EQ(Y("Loose"), 1900);
    // Already in place when its creation step ran.
    ASSERT_EQ(Journal().size(), 1u);
    EXPECT_EQ(Journal()[0], std::to_string(static_cast<int>(360 + added / 2)));
    // An instance built later is built in its place.
    PlaceRecorder* recorder = engine_->FindBehaviour<PlaceRecorder>();
    Node& badge = engine_->Instantiate(*recorder->badge, *engine_->Find("Room"));
    EXPECT_EQ(badge.WorldPosition().y, 970 + added);
  }
}

TEST_F(ScreenAnchors, AScreenThatChangesShapeMovesThemAndKeepsTheGamesOwnMoves) {
  Start();
  engine_->Find("Room")->SetLocalPosition({540, 1000});  // the game moves an anchored object
  engine_->SetScreenHeight(2400);
  EXPECT_EQ(Y("Room"), 1240);
  EXPECT_EQ(Y("Bench/cloud"), 1540);
  engine_->SetScreenHeight(2520);
  EXPECT_EQ(Y("Room"), 1300);
  engine_->SetScreenHeight(1920);
  EXPECT_EQ(Y("Room"), 1000);
  EXPECT_EQ(Y("Bench"), 1800);
  EXPECT_EQ(Y("Bench/cloud"), 1300);
}

TEST_F(ScreenAnchors, AnUnknownEdgeIsAContentError) {
  WriteContent({{"main.json", R"({"objects": [{"name": "Bar", "anchor": "left"}]})"}});
  try {
    Start();
    FAIL() << "built a scene with an unknown anchor";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("unknown anchor left"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace engine::testing
