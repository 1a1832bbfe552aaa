// The sound wall and the game-services controller in the shipped main scene, headless, where a
// script cannot reach: the room change's post, a scene load with the player signed in, the
// sound-on animation itself.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/SoundWall.h"
#include "game/controllers/common/LeaderboardWindow.h"
#include "tests/startup/GameHost.h"

namespace game::testing {
namespace {

using SoundAndServices = GameHost;

// Taking the scores also empties the list, so each check sees only what was posted since the last
// one. The post for room 4 goes out although the player has signed out just before.
TEST_F(SoundAndServices, ARoomChangePostsTheNewRoomSignedInOrNot) {
  Launch();
  host_->Advance(0.1);
  EXPECT_EQ(host_->Services().TakeScores(), std::vector<int64_t>{0});  // the first sign-in
  ASSERT_TRUE(host_->Services().IsSignedIn());
  GPGManager::AddScoreToLeaderboardHighestRoom(Engine(), 3);
  EXPECT_EQ(host_->Services().TakeScores(), std::vector<int64_t>{3});
  host_->Services().SignOut();
  GPGManager::AddScoreToLeaderboardHighestRoom(Engine(), 4);
  EXPECT_EQ(host_->Services().TakeScores(), std::vector<int64_t>{4});
  host_->Advance(0.1);
  EXPECT_FALSE(At("**/PopUpPanel/box").ActiveSelf());  // nothing is told to the player
}

TEST_F(SoundAndServices, APlayerSignedInAtCreationIsNotAskedAgain) {
  Launch();
  host_->Advance(3.5);
  ASSERT_TRUE(host_->Services().IsSignedIn());
  ASSERT_EQ(host_->Services().SignInRequests(), 1);
  // Drops what the first sign-in posted, so the empty list at the end speaks only for the time
  // after the reload.
  host_->Services().TakeScores();
  ReloadThroughBoot();
  EXPECT_EQ(host_->Services().SignInRequests(), 1);
  EXPECT_TRUE(At("**/logOutBtn").ActiveSelf());
  EXPECT_FALSE(At("**/logInBtn").ActiveSelf());
  EXPECT_TRUE(GPGManager::finishedSignIn);
  // Being signed in already does not skip the loader: it is up right after the reload and gone
  // three seconds later.
  EXPECT_TRUE(At("**/loader").ActiveInHierarchy());
  host_->Advance(3.0);
  EXPECT_FALSE(At("**/loader").ActiveInHierarchy());
  EXPECT_TRUE(host_->Services().TakeScores().empty());
}

TEST_F(SoundAndServices, MutingStopsTheSoundOnAnimationAndUnmutingWhileHiddenRestartsIt) {
  Launch();
  host_->Advance(3.1);
  SoundWall* wall = Engine().FindBehaviour<SoundWall>();
  ASSERT_NE(wall, nullptr);
  engine::Animator* waves = At("**/soundBtn/soundOn/waves").GetAnimator();
  ASSERT_NE(waves, nullptr);
  EXPECT_TRUE(waves->IsPlaying());
  wall->MuteSounds();
  EXPECT_FALSE(waves->IsPlaying());
  EXPECT_EQ(Engine().GetPlatform().audio->ListenerVolume(), 0);
  // Makes sure the wall is hidden at this point, since the restart of the animation is to be shown
  // for just that case.
  ASSERT_FALSE(wall->soundWallVisible);
  wall->UnmuteSounds();
  EXPECT_TRUE(waves->IsPlaying());
  EXPECT_EQ(Engine().GetPlatform().audio->ListenerVolume(), 1);
  // The fallback of -1 differs from the expected 1, so a preference that was never written fails
  // the check.
  EXPECT_EQ(Engine().GetPlatform().prefs->GetInt(SoundWall::kSoundKey, -1), 1);
}

TEST_F(SoundAndServices, AMuteLastsThroughASceneLoadAndTheWallStartsHidden) {
  Launch();
  host_->Advance(3.1);
  SoundWall* wall = Engine().FindBehaviour<SoundWall>();
  // Opened before the reload, so finding it hidden afterwards proves that the load hides it and
  // not that it was never shown.
  wall->ShowHideSoundWall();
  wall->MuteSounds();
  ReloadThroughBoot();
  // The scene has been loaded again, so the wall is looked up anew; the earlier pointer belongs to
  // the scene before the load.
  wall = Engine().FindBehaviour<SoundWall>();
  EXPECT_FALSE(wall->soundWallVisible);
  EXPECT_EQ(Engine().GetPlatform().audio->ListenerVolume(), 0);
  EXPECT_TRUE(At("**/soundBtn/soundOff").ActiveSelf());
  EXPECT_FALSE(At("**/soundBtn/soundOn").ActiveSelf());
}

// Any other number leaves the sound on, negative ones and the largest int included, so an odd
// stored value does not silence the game.
TEST(SoundPreference, OnlyAStoredZeroMutes) {
  EXPECT_TRUE(SoundWall::IsMuted(0));
  for (int stored : {1, 7, -1, 2147483647})
    EXPECT_FALSE(SoundWall::IsMuted(stored)) << stored;
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Up to 18 characters fit. A name of 19 keeps its first 17 and gets the ellipsis as the
// eighteenth.
TEST(LeaderboardRow, ALongNameIsCutBetweenCharactersAndEndsInAnEllipsis) {
  std::string eighteen = "abcdefghijklmnopqr";
  EXPECT_EQ(LeaderboardWindow::RowName(""), "");
  EXPECT_EQ(LeaderboardWindow::RowName(eighteen), eighteen);
  EXPECT_EQ(LeaderboardWindow::RowName(eighteen + "s"), "abcdefghijklmnopq\u2026");
  std::string kanji;
  for (int i = 0; i < 30; ++i)
    kanji += "山";
  // Each of these characters takes three bytes in UTF-8, so 17 of them are 51 bytes. Counting
  // bytes instead would cut at 17, in the middle of the sixth character.
  EXPECT_EQ(LeaderboardWindow::RowName(kanji), kanji.substr(0, 17 * 3) + "\u2026");
}

}  // namespace
}  // namespace game::testing
