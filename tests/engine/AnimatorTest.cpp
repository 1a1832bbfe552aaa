/*
 * Plays clips on a small scene and checks the poses they give at chosen moments, along with the
 * rules for starting, switching, restarting and stopping them. SetUp writes the scene and its
 * clips and starts the engine; a test then drives an Animator, lets time pass with Run and reads
 * the objects. At brings the visuals up to date before it looks an object up, so what it returns
 * shows the pose of that moment. Run counts real time, which matters once the time scale is
 * changed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace engine::testing {
namespace {

class Animation : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Panel has one clip tied to the rate parameter "speed" and a bool that chooses between two
    // others. Box starts inactive, so its clip has not begun when a test starts, while marker and
    // belt play from the first frame.
    WriteContent({{"main.json", R"({"objects": [
      {"name": "panel", "animator": {"default": "Idle", "clips": ["ProgressCircle", "Vanish"],
                                     "rates": {"ProgressCircle": "speed"},
                                     "bools": [{"param": "inProduction", "true": "Working",
                                                "false": "Idle"}]},
       "children": [{"name": "ring", "image": {"fill": 0}}]},
      {"name": "box", "active": false, "animator": {"default": "Pop"}, "image": {}},
      {"name": "marker", "animator": {"default": "Sweep", "unscaled": true}},
      {"name": "belt", "image": {}, "animator": {"default": "Run"}}
    ]})"}},
                 R"({
      "Idle": {"length": 1, "tracks": [{"path": "ring", "prop": "alpha", "keys": [[0, 1], [1, 1]]}]},
      "Working": {"length": 1, "loop": true,
                  "tracks": [{"prop": "rotation", "keys": [[0, 0], [1, 360]]}]},
      "ProgressCircle": {"length": 1, "tracks": [{"path": "ring", "prop": "fill", "keys": [[0, 0], [1, 1]]}]},
      "Pop": {"length": 2, "tracks": [{"prop": "scale", "keys": [[0, 0.5], [0.5, 1]]},
                                      {"prop": "active", "keys": [[0, 1], [2, 0]]}]},
      "Vanish": {"length": 0.5, "tracks": [{"prop": "active", "keys": [[0, 1], [0.5, 0]]}]},
      "Sweep": {"length": 4, "tracks": [{"prop": "x", "keys": [[0, -200], [4, 200]]}]},
      "Run": {"length": 0.3, "loop": true, "tracks": [{"prop": "sprite",
              "sprites": ["line/belt0", "line/belt1", "line/belt2"],
              "keys": [[0, 0], [0.1, 1], [0.2, 2]]}]}
    })");
    // The content has to be on disk before the engine boots from that folder.
    Start();
  }
};

TEST_F(Animation, ARateParameterStretchesAClipFromTheMomentItIsSet) {
  Animator& panel = *At("panel").GetAnimator();
  panel.Play("ProgressCircle");
  // The clip is 1 second long, so this rate stretches it to 8.9 seconds and half of that, 4.45,
  // fills half the ring.
  panel.SetFloat("speed", 1.0f / 8.9f);
  Run(4.45);
  EXPECT_NEAR(At("panel/ring").GetImage()->fillAmount, 0.5, 1e-5);
  Run(4.45);
  EXPECT_NEAR(At("panel/ring").GetImage()->fillAmount, 1.0, 1e-6);
  EXPECT_EQ(panel.LastPlayed(), "ProgressCircle");
  // Playing again starts from the beginning.
  panel.Play("ProgressCircle");
  // No time has passed since Play, so the new start must show at once.
  EXPECT_FLOAT_EQ(At("panel/ring").GetImage()->fillAmount, 0);
}

TEST_F(Animation, ABoolParameterSwitchesClips) {
  Animator& panel = *At("panel").GetAnimator();
  // A clip started as the default is reported as "default", not by its own name.
  EXPECT_EQ(panel.LastPlayed(), "default");
  panel.SetBool("inProduction", true);
  EXPECT_EQ(panel.LastPlayed(), "Working");
  Run(0.25);
  // A quarter of a clip that turns 360 degrees in one second.
  EXPECT_NEAR(At("panel").Rotation(), 90, 1e-3);
  panel.SetBool("inProduction", true);  // no change, no restart
  EXPECT_EQ(panel.LastPlayed(), "Working");
}

TEST_F(Animation, ActivationRestartsTheDefaultClipWhichCanHideItsObject) {
  Node& box = At("box");
  // The object has not been active yet, so nothing has played.
  EXPECT_EQ(box.GetAnimator()->LastPlayed(), "");
  box.SetActive(true);
  EXPECT_EQ(box.GetAnimator()->LastPlayed(), "default");
  Run(1.5);
  EXPECT_TRUE(box.ActiveSelf());
  // Hiding and showing again in one step restarts the appearance.
  box.SetActive(false);
  // Pop hides the box at 2 seconds. Had the clip gone on from 1.5, the next 1.5 seconds would take
  // it past that point; restarted, it hides the box only during the 0.6 after them.
  box.SetActive(true);
  Run(1.5);
  EXPECT_TRUE(box.ActiveSelf());
  Run(0.6);
  EXPECT_FALSE(box.ActiveSelf());
}

// Drawing nothing, the engine samples only the clips that show or hide objects: a clip that
// follows another one mid-play and hides its object still does.
TEST_F(Animation, HeadlessAClipThatTakesOverAndHidesItsObjectStillHidesIt) {
  engine_->SetVisualsEveryFrame(false);
  Node& panel = At("panel");  // looked at once; from here on nothing looks
  Animator& animator = *panel.GetAnimator();
  animator.SetBool("inProduction", true);
  Run(0.25);
  // Vanish hides the panel 0.5 seconds after its own start, so the panel is still there at 0.4 and
  // gone at 0.6. Both checks use the reference taken earlier, because At would sample the clips
  // itself.
  animator.Play("Vanish");
  Run(0.4);
  EXPECT_TRUE(panel.ActiveSelf());
  Run(0.2);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(Animation, UnscaledClipsIgnoreTheTimeScaleAndStopHoldsThePose) {
  Node& marker = At("marker");
  engine_->SetTimeScale(5);
  Run(1);
  // One real second of the 4-second sweep from -200 to 200 gives -100. With the time scale of 5
  // applied, the clip would already be at its end.
  EXPECT_NEAR(marker.LocalPosition().x, -100, 1e-3);
  marker.GetAnimator()->Stop();
  Run(1);
  EXPECT_NEAR(marker.LocalPosition().x, -100, 1e-3);
}

TEST_F(Animation, AFlipBookChangesThePictureFrameByFrame) {
  // The clip names "line/belt0", but the test sprites take only the part after the last slash as
  // their name.
  EXPECT_EQ(At("belt").GetImage()->sprite->name, "belt0");
  // The moments 0.15, 0.25 and 0.35 lie between key times, so a small rounding in the steps cannot
  // change the picture.
  Run(0.15);
  EXPECT_EQ(At("belt").GetImage()->sprite->name, "belt1");
  Run(0.1);
  EXPECT_EQ(At("belt").GetImage()->sprite->name, "belt2");
  Run(0.1);  // round again
  EXPECT_EQ(At("belt").GetImage()->sprite->name, "belt0");
}

TEST_F(Animation, PosesAtAMomentDoNotDependOnTheFrameRate) {
  std::vector<float> seen;
  for (double frame : {1.0 / 30, 1.0 / 60, 1.0 / 240}) {
    // A fresh engine for each frame rate puts the marker back at the start of its sweep; without
    // it each reading would go on from the one before.
    Start();
    // Run shortens its last step where needed, so every rate stops at the same 1.3 seconds.
    Run(1.3, frame);
    seen.push_back(At("marker").LocalPosition().x);
  }
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[1], seen[2]);
}

}  // namespace
}  // namespace engine::testing
