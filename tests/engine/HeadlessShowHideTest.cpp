/*
 * Plays each scripted case twice at each frame length, once with clips sampled as the headless
 * engine chooses and once with visuals every frame, and requires the same string of flags for
 * every frame. SetUp writes the scene and its clips; Trace starts the engine afresh, applies the
 * case's timed actions and builds one string per Step. Actions run before the Step they fall due
 * for, so both runs change the scene at the same frame. The free functions are actions and lookups
 * that the cases share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace engine::testing {
namespace {

// Drawing nothing, the engine samples a clip that shows or hides objects only when what it
// shows or hides may change. What the game sees must not tell: every object is active or not
// at the same frames as when every clip is sampled every frame.
class HeadlessShowHide : public EngineFixture {
 protected:
  // A change made before the first Step that begins at or after this time. With long frames
  // several fall together: at a quarter second, actions at 1.05, 1.1 and 1.2 all run before the
  // frame that begins at 1.25.
  struct Action {
    double at;  // real seconds
    std::function<void(Engine&)> act;
  };
  // The actions must be in rising order of time. Trace walks them with one index and stops at the
  // first that is not due, so an early action listed after a late one would be held back with it.
  struct Case {
    const char* name;
    std::vector<Action> actions;
  };

  void SetUp() override {
    EngineFixture::SetUp();
    // The clips differ in what they switch: Blink a child, Flash two children (one by index) and
    // its own object, Sway a grandchild, Pop and Blip their own object as they end. Flash also has
    // two lamp keys at 0.5, off then on, so both runs must agree on what such a pair shows. The x
    // and y tracks are not in the trace.
    WriteContent({{"main.json", R"({"objects": [
      {"name": "blinker", "animator": {"default": "Blink"},
       "children": [{"name": "lamp"}, {"name": "spare"}]},
      {"name": "flasher", "animator": {"clips": ["Flash", "Blink"], "rates": {"Flash": "speed"}},
       "children": [{"name": "lamp"}, {"name": "spare"}]},
      {"name": "clock", "animator": {"default": "Blink", "unscaled": true},
       "children": [{"name": "lamp"}, {"name": "spare"}]},
      {"name": "stand", "animator": {"default": "Sway"},
       "children": [{"name": "arm", "children": [{"name": "bulb"}]}]},
      {"name": "popup", "animator": {"clips": ["Pop", "Blip"], "rates": {"Pop": "speed"}}},
      {"name": "toast", "animator": {"default": "Pop", "unscaled": true}}
    ]})"}},
                 R"({
      "Blink": {"length": 0.9, "loop": true, "tracks": [
        {"path": "lamp", "prop": "active", "keys": [[0, 1], [0.3, 0], [0.45, 1], [0.7, 0]]},
        {"path": "lamp", "prop": "x", "keys": [[0, 0], [0.9, 90]]}]},
      "Flash": {"length": 1.2, "tracks": [
        {"path": "lamp", "prop": "active", "keys": [[0, 0], [0.25, 1], [0.5, 0], [0.5, 1], [1, 0]]},
        {"path": "#1", "prop": "active", "keys": [[0, 1], [0.5, 0]]},
        {"prop": "active", "keys": [[0, 1], [1.2, 0]]}]},
      "Sway": {"length": 0.9, "loop": true, "tracks": [
        {"path": "arm", "prop": "x", "keys": [[0, 0], [0.9, 9]]},
        {"path": "arm/bulb", "prop": "active", "keys": [[0, 0], [0.2, 1], [0.6, 0]]}]},
      "Blip": {"length": 0.3, "tracks": [{"prop": "active", "keys": [[0, 1], [0.3, 0]]}]},
      "Pop": {"length": 0.7, "tracks": [
        {"prop": "active", "keys": [[0, 1], [0.7, 0]]},
        {"prop": "y", "keys": [[0, -20], [0.2, 0]]}]}
    })");
  }

  // Which objects are active after each frame, and which clips still play.
  std::vector<std::string> Trace(const Case& c, bool everyFrame, double frame) {
    // Each trace needs a fresh start: the run before it left real time at 4 seconds or more, where
    // the loop below would not begin, and its actions changed the scene.
    Start();
    engine_->SetVisualsEveryFrame(everyFrame);
    // The order matters: nodes[1] must be the flasher, whose animator is read below, and the last
    // must be the stand's first bulb.
    const char* paths[] = {"blinker/lamp", "flasher", "flasher/lamp", "flasher/spare",
                           "clock/lamp",   "popup",   "toast",        "stand/arm/bulb"};
    // Looked up once and held, so the first bulb is still followed after its arm has moved under
    // the toast, where its old path no longer leads to it.
    std::vector<Node*> nodes;
    for (const char* path : paths)
      nodes.push_back(engine_->Find(path));
    // The bulbs that a case puts in the stand's arm's place, once there.
    size_t next = 0;
    std::vector<std::string> trace;
    // Bounded by real time, so a case that sets the time scale to 0 still ends. The last action is
    // at 3.3, which leaves time to see its effect.
    while (engine_->GetScheduler().RealTime() < 4) {
      while (next < c.actions.size() && c.actions[next].at <= engine_->GetScheduler().RealTime())
        c.actions[next++].act(*engine_);
      engine_->Step(frame);
      std::string seen;
      for (Node* node : nodes)
        seen += node->ActiveSelf() ? '1' : '0';
      // Adds a letter only while a bulb other than the first is at this path, so the strings also
      // differ in length if one run has such a bulb and the other does not.
      if (Node* bulb = engine_->Find("stand/arm/bulb"); bulb && bulb != nodes.back())
        seen += bulb->ActiveSelf() ? 'B' : 'b';
      // Shows a clip that ends at a different frame even when no active flag changes with it.
      seen += nodes[1]->GetAnimator()->IsPlaying() ? 'p' : '-';
      trace.push_back(seen);
    }
    return trace;
  }
};

// Looked up on each call, because the list of cases is built once and shared by all the runs, each
// with its own scene.
Animator& FlasherOf(Engine& engine) {
  return *engine.Find("flasher")->GetAnimator();
}

Animator& PopupOf(Engine& engine) {
  return *engine.Find("popup")->GetAnimator();
}

// Moves the stand's arm (with its bulb) elsewhere.
void MoveArm(Engine& engine) {
  engine.Find("stand/arm")->SetParent(*engine.Find("toast"));
}

// Gives the stand a new arm with a bulb that is off.
void NewArm(Engine& engine) {
  Node& arm = engine.Find("stand")->AddChild(std::make_unique<Node>("arm"));
  // At 0.3, when a case first adds this bulb, Sway is between its keys at 0.2 (on) and 0.6 (off).
  // Waiting for the next key could then differ from sampling every frame.
  arm.AddChild(std::make_unique<Node>("bulb")).SetActive(false);
}

// Both steps come before one Step, so no frame sees the stand without an arm. MoveArm and NewArm
// as separate actions leave such a gap.
void ReplaceArm(Engine& engine) {
  MoveArm(engine);
  NewArm(engine);
}

// The toast's default clip hides it at 0.7 real seconds, and the cases call this later than that.
void ShowToast(Engine& engine) {
  engine.Find("toast")->SetActive(true);
}

// Leaves only clips that show or hide their own object playing.
void HideChildDrivers(Engine& engine) {
  engine.Find("blinker")->SetActive(false);
  engine.Find("clock")->SetActive(false);
}

TEST_F(HeadlessShowHide, ShowsAndHidesAtTheSameFramesAsSamplingEveryFrame) {
  // Actions at the same time run in the order listed, so a speed is set before the Play that needs
  // it. In the case of a clip replaced by one that hides sooner, Pop starts at 0.1 with speed 0.25
  // and would hide the popup at 0.1 + 0.7 / 0.25 = 2.9. Blip, played at 0.75 with no rate
  // parameter, hides it at about 1.05, so a hiding time worked out for Pop must not outlive it.
  const std::vector<Case> cases = {
      {"looping", {}},
      {"one-shot, shown again after it hid itself",
       {{0.0, [](Engine& e) { FlasherOf(e).SetFloat("speed", 1); }},
        {0.0, [](Engine& e) { FlasherOf(e).Play("Flash"); }},
        {0.0, [](Engine& e) { PopupOf(e).SetFloat("speed", 1); }},
        {0.5, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {1.0, ShowToast},
        {1.5, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {2.0, [](Engine& e) { e.Find("flasher")->SetActive(true); }},
        {2.1, [](Engine& e) { FlasherOf(e).Play("Flash"); }},
        {2.5, ShowToast}}},
      {"rate parameter",
       {{0.0, [](Engine& e) { FlasherOf(e).SetFloat("speed", 1); }},
        {0.1, [](Engine& e) { FlasherOf(e).Play("Flash"); }},
        {0.1, [](Engine& e) { PopupOf(e).SetFloat("speed", 0.5f); }},
        {0.1, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {0.2, [](Engine& e) { FlasherOf(e).SetFloat("speed", 0.37f); }},
        {0.5, [](Engine& e) { FlasherOf(e).SetFloat("speed", 2.5f); }},
        {0.6, [](Engine& e) { PopupOf(e).SetFloat("speed", 0); }},
        {0.7, [](Engine& e) { FlasherOf(e).SetFloat("speed", 0); }},
        {1.0, [](Engine& e) { FlasherOf(e).SetFloat("speed", -0.8f); }},
        {1.2, [](Engine& e) { PopupOf(e).SetFloat("speed", 3); }},
        {1.3, [](Engine& e) { FlasherOf(e).SetFloat("speed", 1); }}}},
      {"unscaled time",
       {{0.0, [](Engine& e) { PopupOf(e).SetFloat("speed", 1); }},
        {0.2, [](Engine& e) { e.SetTimeScale(3); }},
        {0.3, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {0.9, ShowToast},
        {1.1, [](Engine& e) { e.SetTimeScale(0); }},
        {1.2, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {1.4, ShowToast},
        {2.0, [](Engine& e) { e.SetTimeScale(0.5f); }}}},
      {"clip replaced mid-play",
       {{0.0, [](Engine& e) { FlasherOf(e).SetFloat("speed", 1); }},
        {0.1, [](Engine& e) { FlasherOf(e).Play("Flash"); }},
        {0.4, [](Engine& e) { FlasherOf(e).Play("Blink"); }},
        {1.3, [](Engine& e) { FlasherOf(e).Play("Flash"); }}}},
      {"only clips that show or hide their own object",
       {{0.0, HideChildDrivers},
        {0.0, [](Engine& e) { PopupOf(e).SetFloat("speed", 1); }},
        {0.3, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {0.5, [](Engine& e) { PopupOf(e).SetFloat("speed", 0.25f); }},
        {0.6, [](Engine& e) { PopupOf(e).Play("Blip"); }},
        {0.8, ShowToast},
        {1.0, [](Engine& e) { e.Find("popup")->SetActive(true); }},
        {1.05, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {1.1, [](Engine& e) { e.SetTimeScale(4); }},
        {1.2, [](Engine& e) { PopupOf(e).SetFloat("speed", 0); }},
        {1.3, [](Engine& e) { PopupOf(e).SetFloat("speed", 2); }},
        {1.6, [](Engine& e) { e.SetTimeScale(0.3f); }},
        {1.7, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {2.2, ShowToast},
        {2.3, [](Engine& e) { e.SetTimeScale(0); }},
        {3.3, [](Engine& e) { e.SetTimeScale(1); }}}},
      {"a clip of its own object replaced by one that hides it sooner",
       {{0.0, HideChildDrivers},
        {0.0, [](Engine& e) { PopupOf(e).SetFloat("speed", 0.25f); }},
        {0.1, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {0.75, [](Engine& e) { PopupOf(e).Play("Blip"); }}}},
      {"a clip of its own object on the real clock while game time crawls",
       {{0.0, HideChildDrivers},
        {0.0, [](Engine& e) { e.SetTimeScale(0.5f); }},
        {0.0, [](Engine& e) { PopupOf(e).SetFloat("speed", 1); }},
        {0.1, [](Engine& e) { PopupOf(e).Play("Pop"); }},
        {1.0, ShowToast},
        {1.2, [](Engine& e) { e.SetTimeScale(0.1f); }}}},
      {"the object a clip shows and hides moved away with its parent and made again",
       {{0.3, ReplaceArm}, {0.4, MoveArm}, {0.65, NewArm}, {1.25, ReplaceArm}, {2.3, MoveArm}}},
      {"objects set from outside while a clip holds them",
       {{0.05, [](Engine& e) { e.Find("blinker/lamp")->SetActive(false); }},
        {0.35, [](Engine& e) { e.Find("blinker/lamp")->SetActive(true); }},
        {0.36, [](Engine& e) { e.Find("blinker")->SetActive(false); }},
        {0.5, [](Engine& e) { e.Find("blinker")->SetActive(true); }}}},
  };
  for (const Case& c : cases) {
    // Frames of a quarter second land on keys exactly.
    for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 240, 0.05, 0.25}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(1 / frame) + " fps");
      std::vector<std::string> headless = Trace(c, false, frame);
      std::vector<std::string> drawn = Trace(c, true, frame);
      // Two traces in which nothing changes would match and prove nothing, so the first and last
      // frames must differ.
      ASSERT_NE(drawn.front(), drawn.back()) << "nothing showed or hid";
      // Checked before the loop, which indexes both traces by the length of one. The loop stops at
      // the first frame that differs, as later ones may differ only because of it.
      ASSERT_EQ(headless.size(), drawn.size());
      for (size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(headless[i], drawn[i]) << "frame " << i;
    }
  }
}

}  // namespace
}  // namespace engine::testing
