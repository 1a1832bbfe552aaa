#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/content/ContentError.h"
#include "engine/physics/Trigger.h"
#include "engine/render/Renderer.h"

namespace engine::testing {
namespace {

// Notes its creation and start steps, and its frames while `logUpdates`.
class Step : public Behaviour {
 public:
  void Awake() override { Journal().push_back(GetNode().Name() + ":awake"); }
  void Start() override { Journal().push_back(GetNode().Name() + ":start"); }
  void Update() override { Journal().push_back(GetNode().Name() + ":update"); }
};

// The sprites a frame draws, in drawing order.
class Drawn : public Renderer {
 public:
  std::vector<std::string> sprites;
  void DrawImage(const ImageDraw& image) override { sprites.push_back(image.sprite->name); }
  void DrawText(const TextDraw&) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
};

class SceneBuild : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    registry_.Register<Step>("Step");
  }

  // A boot scene that updates each frame, and a main scene of three top objects with enough
  // objects below the middle one to take several slices; the last one covers the screen.
  void WriteBootAndMain() {
    std::string many;
    for (int i = 0; i < 200; ++i)
      many += std::string(i ? "," : "") + "{\"name\": \"dot" + std::to_string(i) + "\"}";
    WriteContent({{"boot.json", R"({"objects": [
      {"name": "boot", "image": {"sprite": "sky"}, "behaviours": [{"type": "Step"}]}]})"},
                  {"main.json", R"({"objects": [
      {"name": "a", "behaviours": [{"type": "Step"}]},
      {"name": "room", "image": {"sprite": "floor"}, "children": [)" +
                                    many + R"(],
       "behaviours": [{"type": "Step", "order": 5}]},
      {"name": "cover", "image": {"sprite": "overlay"},
       "behaviours": [{"type": "Step", "order": -5}]}]})"}});
  }
};

TEST_F(SceneBuild, ASlicedLoadIsMadeOverFramesBehindItsCoverAndStartsInContentOrder) {
  WriteBootAndMain();
  Engine& engine = Create();
  engine.SetLoadSlice(1e-12);  // every look at the clock says the slice is spent
  engine.Boot(0);
  engine.FinishLoads();
  auto loading = engine.LoadSceneAsync(1);
  engine.FinishLoads();
  // The cover is built at once and drawn in place of the boot scene; nothing of the main
  // scene can be found, and none of it has started.
  Drawn first;
  engine.Render(first);
  EXPECT_EQ(first.sprites, std::vector<std::string>{"overlay"});
  EXPECT_FALSE(loading->isDone);
  EXPECT_EQ(engine.Find("cover"), nullptr);
  EXPECT_NE(engine.Find("boot"), nullptr);
  Journal().clear();
  int frames = 0;
  while (!loading->isDone && frames < 100) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  ASSERT_TRUE(loading->isDone);
  EXPECT_GT(frames, 3);
  // The boot scene played on meanwhile; the main scene started as a whole load starts it,
  // and runs its first frame in the frame it was put in place.
  auto awake = std::find(Journal().begin(), Journal().end(), "cover:awake");
  ASSERT_NE(awake, Journal().end());
  EXPECT_EQ(
      std::vector<std::string>(awake, Journal().end()),
      (std::vector<std::string>{"cover:awake", "a:awake", "room:awake", "cover:start", "a:start",
                                "room:start", "cover:update", "a:update", "room:update"}));
  EXPECT_EQ(std::count(Journal().begin(), awake, "boot:update"), frames - 1);
  EXPECT_EQ(engine.Find("boot"), nullptr);
  // The objects are in content order, drawn back to front.
  EXPECT_EQ(engine.GetActiveScene()->Root().Child(1)->Name(), "room");
  EXPECT_EQ(engine.Find("room/#199")->Name(), "dot199");
  Drawn after;
  engine.Render(after);
  EXPECT_EQ(after.sprites, (std::vector<std::string>{"floor", "overlay"}));
}

TEST_F(SceneBuild, AScreenAlreadyShownStaysWhileTheNextSceneIsMade) {
  // The boot cover at start is drawn before the main scene is asked for: it stays, turning its
  // spinner, until the main scene is whole.
  WriteBootAndMain();
  Engine& engine = Create();
  engine.SetLoadSlice(1e-12);
  engine.Boot(0);
  Drawn cover;
  engine.Render(cover);
  auto loading = engine.LoadSceneAsync(1);
  engine.FinishLoads();
  engine.Step(1.0 / 60);
  Drawn meanwhile;
  engine.Render(meanwhile);
  EXPECT_FALSE(loading->isDone);
  EXPECT_EQ(cover.sprites, std::vector<std::string>{"sky"});
  EXPECT_EQ(meanwhile.sprites, std::vector<std::string>{"sky"});
}

// A script's restart on a host that draws: the load being built over frames, and the one the
// boot scene asks for on its start, are whole before the next line.
TEST_F(SceneBuild, ALoadBeingBuiltOverFramesCanBeFinishedWhole) {
  WriteBootAndMain();
  Engine& engine = Create();
  engine.SetLoadSlice(1e-12);
  engine.Boot(0);
  auto loading = engine.LoadSceneAsync(1);
  engine.FinishLoads();
  ASSERT_TRUE(engine.LoadInProgress());
  engine.FinishLoadsWhole();
  EXPECT_TRUE(loading->isDone);
  EXPECT_FALSE(engine.LoadInProgress());
  EXPECT_EQ(engine.Find("boot"), nullptr);
  EXPECT_EQ(engine.Find("room/#199")->Name(), "dot199");
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "room:start"), Journal().end());
}

TEST_F(SceneBuild, IncludesShareTheirPartsAndTakeWhatIsLaidOverThem) {
  WriteContent({{"part.json", R"({"name": "part", "w": 50, "h": 20, "trigger": {},
                  "children": [{"name": "dot", "image": {"sprite": "dot"}}]})"},
                {"main.json", R"({"objects": [
      {"include": "part.json", "name": "a", "x": 5, "h": 40},
      {"include": "part.json", "name": "b", "trigger": {"w": 7}},
      {"include": "part.json", "name": "c", "active": false, "image": {"sprite": "s"}},
      {"name": "list", "children": [{"template": "entry", "name": "first"}]}],
     "templates": {"entry": {"include": "part.json", "y": 9}}})"}});
  Start(1);
  struct Case {
    const char* path;
    Vec2 size;
    Vec2 trigger;
  };
  for (const Case& c : {Case{"a", {50, 40}, {50, 40}}, Case{"b", {50, 20}, {7, 20}},
                        Case{"c", {50, 20}, {50, 20}}, Case{"list/first", {50, 20}, {50, 20}}}) {
    Node& node = At(c.path);
    EXPECT_EQ(node.Size().x, c.size.x) << c.path;
    EXPECT_EQ(node.Size().y, c.size.y) << c.path;
    // A trigger that gives no size takes its object's, as laid over.
    EXPECT_EQ(node.GetTrigger()->size.x, c.trigger.x) << c.path;
    EXPECT_EQ(node.GetTrigger()->size.y, c.trigger.y) << c.path;
    ASSERT_NE(node.Find("dot"), nullptr) << c.path;
  }
  EXPECT_EQ(At("a").LocalPosition().x, 5);
  EXPECT_FALSE(At("c").ActiveSelf());
  ASSERT_NE(At("c").GetImage(), nullptr);
  EXPECT_EQ(At("c").GetImage()->sprite->name, "s");
  EXPECT_EQ(At("list/first").LocalPosition().y, 9);
  // Each copy is objects of its own.
  At("a/dot").SetName("moved");
  EXPECT_NE(engine_->Find("b/dot"), nullptr);
  Node& second =
      engine_->Instantiate(*engine_->GetActiveScene()->FindTemplate("entry"), At("list"));
  EXPECT_NE(&second, &At("list/first"));
  EXPECT_NE(second.Find("dot"), At("list/first").Find("dot"));
}

TEST_F(SceneBuild, ContentFaultsOfIncludesNameTheirPlace) {
  struct Case {
    const char* part;
    const char* expected;
  };
  for (const Case& c : {Case{R"({"name": "loop", "children": [{"include": "part.json"}]})",
                             "part.json: includes itself"},
                        Case{R"({"name": "odd", "behaviours": [{"type": "Nope"}]})",
                             "main.json: odd: unknown behaviour Nope"},
                        Case{R"({"name": "odd", "label": {"align": "sideways"}})",
                             "main.json: odd: unknown alignment sideways"}}) {
    WriteContent({{"part.json", c.part},
                  {"main.json", R"({"objects": [{"include": "part.json", "x": 1}]})"}});
    try {
      Start(1);
      ADD_FAILURE() << "expected a content error for " << c.part;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
    engine_.reset();
  }
}

}  // namespace
}  // namespace engine::testing
