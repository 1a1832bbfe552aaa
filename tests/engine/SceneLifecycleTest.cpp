/*
 * Small behaviours write what happens to them into one shared journal, and the tests compare that
 * journal with an exact sequence. Each test writes its scenes as JSON, whose "type" names lead to
 * the classes the fixture registers, then starts the engine and moves time by hand. The order of
 * entries is thus the thing tested, and a test interested only in later events clears the journal
 * after the start.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"

namespace engine::testing {
namespace {

// Notes each step of its life in the journal under its object's name.
class Probe : public Behaviour {
 public:
  void Awake() override { Note("awake"); }
  void Start() override { Note("start"); }
  // Silent unless asked, so that frames run by a test add nothing to the sequences of single steps
  // it expects.
  void Update() override {
    if (logUpdates) Note("update");
  }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const std::string& what) { Journal().push_back(GetNode().Name() + ":" + what); }
  // Shared by all probes and kept from one test to the next, so whoever turns it on must turn it
  // off again.
  static inline bool logUpdates = false;
};

// Ticks every second of game time until its scene goes.
class Ticker : public Behaviour {
 public:
  void Start() override { StartRoutine(Tick()); }
  // The wait comes before the note, so the first tick falls one second after the start. The loop
  // has no end of its own: only the engine dropping the routine stops it.
  Routine Tick() {
    while (true) {
      co_await WaitGame{1};
      Journal().push_back(GetNode().Name() + ":tick");
    }
  }
};

// Survives scene loads.
class Keeper : public Ticker {
 public:
  // Only the creation step is replaced; the start step inherited from Ticker still begins the
  // ticking.
  void Awake() override { GetEngine().DontDestroyOnLoad(GetNode()); }
};

// Loads another scene when told to, from inside a routine.
class Loader : public Behaviour {
 public:
  int target = 1;
  float after = 1;
  void Bind(Binder& binder) override {
    binder.Value("target", target);
    binder.Value("after", after);
  }
  void Start() override { StartRoutine(LoadLater()); }
  // The time is noted before the load is asked for, so this entry stands ahead of the creation
  // steps of the new scene.
  Routine LoadLater() {
    co_await WaitReal{after};
    Journal().push_back("load@" + std::to_string(GetEngine().GetScheduler().RealTime()));
    GetEngine().LoadScene(target);
  }
};

class SceneLifecycle : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // These strings must match the "type" values in the tests' JSON, and be registered before a
    // scene using them is built.
    registry_.Register<Probe>("Probe");
    registry_.Register<Ticker>("Ticker");
    registry_.Register<Keeper>("Keeper");
    registry_.Register<Loader>("Loader");
  }
};

TEST_F(SceneLifecycle, CreationStepsAllRunBeforeStartStepsInExecutionOrder) {
  // Content order is a, b, c, but the orders -5, none given and 5 make it c, a, b. The inactive b
  // gets its creation and start steps too.
  WriteContent({{"main.json", R"({"objects": [
    {"name": "a", "behaviours": [{"type": "Probe"}]},
    {"name": "b", "active": false, "behaviours": [{"type": "Probe", "order": 5}]},
    {"name": "c", "behaviours": [{"type": "Probe", "order": -5}]}
  ]})"}});
  Start();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c:awake", "a:awake", "b:awake", "c:start",
                                                 "a:start", "b:start"}));
  // Only active objects update.
  Journal().clear();
  Probe::logUpdates = true;
  engine_->Step(0.1);
  // Turned off before the checks, as the flag outlives this test.
  Probe::logUpdates = false;
  EXPECT_EQ(Journal(), (std::vector<std::string>{"c:update", "a:update"}));
  EXPECT_NE(engine_->FindBehaviour<Probe>(), nullptr);
}

// The inactive b hears both calls, unlike frame updates, which pass it by.
TEST_F(SceneLifecycle, PauseAndResumeReachEveryBehaviour) {
  WriteContent({{"main.json", R"({"objects": [
    {"name": "a", "behaviours": [{"type": "Probe"}]},
    {"name": "b", "active": false, "behaviours": [{"type": "Probe"}]}]})"}});
  Start();
  Journal().clear();
  engine_->SetPaused(true);
  engine_->SetPaused(false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a:pause", "b:pause", "a:resume", "b:resume"}));
}

TEST_F(SceneLifecycle, ASceneLoadEndsTheOldScenesRoutinesButNotTheSurvivors) {
  WriteContent(
      {{"first.json", R"({"objects": [
      {"name": "line", "behaviours": [{"type": "Ticker"}]},
      {"name": "state", "behaviours": [{"type": "Keeper"}]},
      {"name": "door", "behaviours": [{"type": "Loader", "fields": {"target": 1, "after": 2.5}}]}
    ]})"},
       {"second.json", R"({"objects": [{"name": "next", "behaviours": [{"type": "Probe"}]}]})"}});
  Start();
  // In 4.2 s the survivor ticks at 1, 2, 3 and 4 s. The load at 2.5 s lies between ticks, so
  // "line" gets only its first two in, and the journal shows clearly which routine ended.
  Run(4.2, 1.0 / 30);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"line:tick", "state:tick", "line:tick",
                                                 "state:tick", "load@2.500000", "next:awake",
                                                 "next:start", "state:tick", "state:tick"}));
  EXPECT_EQ(engine_->Find("line"), nullptr);
  EXPECT_NE(engine_->Find("state"), nullptr);
  EXPECT_EQ(engine_->GetActiveScene()->Name(), "second");
}

TEST_F(SceneLifecycle, AnAsynchronousLoadFinishesAtTheMomentItWasAskedFor) {
  WriteContent(
      {{"boot.json", R"({"objects": [{"name": "boot"}]})"},
       {"main.json", R"({"objects": [{"name": "main", "behaviours": [{"type": "Ticker"}]}]})"}});
  Engine& engine = Create();
  engine.Boot(0);
  // The handle is kept to watch the load: asking for it changes nothing yet, and the next step
  // puts the new scene in place.
  auto loading = engine.LoadSceneAsync(1);
  // The first scene is shown until the first frame.
  EXPECT_FALSE(loading->isDone);
  EXPECT_NE(engine.Find("boot"), nullptr);
  engine.Step(0.25);
  EXPECT_TRUE(loading->isDone);
  EXPECT_EQ(engine.Find("boot"), nullptr);
  // Its routines count from the moment of the request, not from the frame's end.
  while (engine.GetScheduler().RealTime() < 1.1)
    engine.Step(0.25);
  // From a clock at 0, quarter-second steps first pass 1.1 at 1.25 s: time for one tick, with the
  // second not due before 2 s.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"main:tick"}));
}

TEST_F(SceneLifecycle, ContentFaultsNameTheirPlace) {
  // The target is bound to an int, so the text "one" cannot fill it.
  WriteContent({{"main.json", R"({"objects": [
    {"name": "door", "behaviours": [{"type": "Loader", "fields": {"target": "one"}}]}]})"}});
  try {
    Start();
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    // Looks for the file, the object and the behaviour's field in that order; the rest of the
    // message is free to change.
    EXPECT_NE(std::string(e.what()).find("main.json: door: Loader.target"), std::string::npos)
        << e.what();
  }
}

TEST_F(SceneLifecycle, UnknownBehavioursAreContentFaults) {
  WriteContent(
      {{"main.json", R"({"objects": [{"name": "x", "behaviours": [{"type": "Nope"}]}]})"}});
  EXPECT_THROW(Start(), ContentError);
}

}  // namespace
}  // namespace engine::testing
