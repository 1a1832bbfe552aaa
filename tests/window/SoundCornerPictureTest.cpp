// What the player sees of the sound corner: the wall over the workbench once the flower is
// tapped, the struck-through speaker once muted, and the leaderboard window with the player's
// own row.
#include <gtest/gtest.h>

#include <memory>

#include "OffscreenGame.h"
#include "PictureCheck.h"
#include "ProgramRun.h"
#include "game/controllers/GPGManager.h"
#include "game/controllers/SoundWall.h"

namespace window_test {
namespace {

constexpr engine::Color kWood{83, 53, 27};
constexpr engine::Color kPlatePaper{249, 242, 228};
constexpr engine::Color kStrikeRed{224, 69, 58};
constexpr engine::Color kWindowPaper{247, 238, 221};
constexpr engine::Color kYourRow{246, 220, 165};
// Where the wall's frame covers the workbench, the sound plate, and the speaker's cross.
constexpr engine::Vec2 kWallFrame{540, 1900};
constexpr engine::Vec2 kSoundPlate{200, 1640};
const engine::Rect kCross{{294, 1686}, {28, 30}};

TEST(SoundCornerPictureTest, TheWallSlidesOverTheWorkbenchAndShowsTheMuteAndTheLeaderboard) {
  ScratchDirectory scratch;
  OffscreenGame game(scratch.Path() + "/data");
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  engine::HeadlessHost& host = game.Host();
  host.Advance(3.5);
  auto shot = [&](const char* name) { return game.Shot(scratch.Picture(name)); };
  game::SoundWall* wall = host.GetEngine().FindBehaviour<game::SoundWall>();
  ASSERT_NE(wall, nullptr);

  engine::Picture hidden = shot("wall-hidden.png");
  EXPECT_FALSE(PictureCheck::Near(PictureCheck(hidden).At(kWallFrame), kWood, 20));

  wall->ShowHideSoundWall();
  host.Advance(0.6);
  engine::Picture out = shot("wall-out.png");
  PictureCheck outCheck(out);
  EXPECT_TRUE(PictureCheck::Near(outCheck.At(kWallFrame), kWood, 20))
      << PictureCheck::Describe(outCheck.At(kWallFrame));
  EXPECT_TRUE(PictureCheck::Near(outCheck.At(kSoundPlate), kPlatePaper, 12))
      << PictureCheck::Describe(outCheck.At(kSoundPlate));
  EXPECT_LT(outCheck.Share(kCross, kStrikeRed, 40), 0.02);

  wall->MuteSounds();
  host.Advance(0.1);
  engine::Picture muted = shot("muted.png");
  EXPECT_GT(PictureCheck(muted).Share(kCross, kStrikeRed, 40), 0.2);

  host.GetEngine().FindBehaviour<game::GPGManager>()->ShowLeaderboardHighestRoom();
  host.Advance(0.1);
  engine::Picture board = shot("leaderboard.png");
  PictureCheck boardCheck(board);
  EXPECT_TRUE(PictureCheck::Near(boardCheck.At({540, 1200}), kWindowPaper, 12))
      << PictureCheck::Describe(boardCheck.At({540, 1200}));
  EXPECT_TRUE(PictureCheck::Near(boardCheck.At({540, 622}), kYourRow, 16))
      << PictureCheck::Describe(boardCheck.At({540, 622}));
}

}  // namespace
}  // namespace window_test
