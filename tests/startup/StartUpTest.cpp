/*
 * Runs the headless game through its first seconds and checks the loading overlay, its spinner,
 * the silent sign-in and the process-wide flags. Tests launch the game, move its time on with
 * Advance, then look up nodes by path or read static flags. Those flags outlive a host, so a
 * second launch within one test needs the host dropped and the process state reset first.
 */
#include <gtest/gtest.h>

#include "GameHost.h"
#include "engine/Engine.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/ShoeSpots.h"

namespace game::testing {
namespace {

using StartUp = GameHost;

TEST_F(StartUp, TheOverlayCoversTheGameUntilTheLineStartsThreeSecondsIn) {
  for (double fps : {30.0, 60.0, 240.0}) {
    Launch(fps);
    EXPECT_TRUE(GPGManager::finishedSignIn);
    EXPECT_FALSE(ShoeSpots::finishedSetup);
    EXPECT_TRUE(At("**/loader").ActiveInHierarchy());
    host_->Advance(2.999);
    EXPECT_TRUE(At("**/loader").ActiveInHierarchy());
    host_->Advance(0.001);
    EXPECT_FALSE(At("**/loader").ActiveInHierarchy());
    EXPECT_TRUE(ShoeSpots::finishedSetup);
    host_.reset();
    GameRegistry::ResetProcessState();
  }
}

TEST_F(StartUp, ARoomChangeComesBackThroughTheBootSceneAndStartsTheLineAgain) {
  Launch();
  host_->Advance(4);
  SaveManager* state = SaveManager::Instance;
  ReloadThroughBoot();
  EXPECT_EQ(SaveManager::Instance, state);
  EXPECT_EQ(Engine().GetActiveScene()->Name(), "main");
  EXPECT_TRUE(At("**/loader").ActiveInHierarchy());
  // The three seconds count from the reload, not from the launch four seconds earlier: 2.9 + 0.1
  // reaches them again.
  host_->Advance(2.9);
  EXPECT_TRUE(At("**/loader").ActiveInHierarchy());
  host_->Advance(0.1);
  EXPECT_FALSE(At("**/loader").ActiveInHierarchy());
}

TEST_F(StartUp, TheSpinnerTurnsAFixedStepEachFrame) {
  Launch(30);
  host_->Advance(1);
  float at30 = At("**/loader/spinner").Rotation();
  host_.reset();
  GameRegistry::ResetProcessState();
  Launch(60);
  host_->Advance(1);
  float at60 = At("**/loader/spinner").Rotation();
  // Ten degrees a frame, whatever the frame rate: 30 frames give 300, and 60 frames give 600,
  // which wraps to 240.
  EXPECT_FLOAT_EQ(at30, std::fmod(30 * 10.0f, 360.0f));
  EXPECT_FLOAT_EQ(at60, std::fmod(60 * 10.0f, 360.0f));
}

TEST_F(StartUp, TheSilentSignInIsAskedForOnceAtCreation) {
  Launch();
  EXPECT_TRUE(host_->Services().Activated());
  EXPECT_EQ(host_->Services().SignInRequests(), 1);
  host_->Advance(0.1);
  // A new local profile signs in silently, and the first sign-in posts the room.
  EXPECT_TRUE(host_->Services().IsSignedIn());
  EXPECT_EQ(host_->Services().TakeScores(), std::vector<int64_t>{0});
}

TEST_F(StartUp, AfterSigningOutTheSilentSignInPostsNothing) {
  Launch();
  host_->Advance(0.1);
  // Empties the list of the score posted by the first sign-in, so the last check sees only what
  // came after signing out.
  host_->Services().TakeScores();
  SaveManager::Instance->roomId = 5;
  host_->Services().SignOut();
  ReloadThroughBoot();
  host_->Advance(0.1);
  // The count runs on across the reload: one request from the launch, one from the boot scene.
  EXPECT_EQ(host_->Services().SignInRequests(), 2);
  EXPECT_FALSE(host_->Services().IsSignedIn());
  EXPECT_TRUE(host_->Services().TakeScores().empty());
}

TEST_F(StartUp, TheProcessWideFlagsStartOverInANewProcess) {
  Launch();
  host_->Advance(3.5);
  EXPECT_TRUE(ShoeSpots::finishedSetup);
  Relaunch();
  EXPECT_FALSE(ShoeSpots::finishedSetup);
  EXPECT_TRUE(At("**/loader").ActiveInHierarchy());
}

}  // namespace
}  // namespace game::testing
