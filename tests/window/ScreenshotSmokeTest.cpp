#include <gtest/gtest.h>

#include <optional>

#include "PictureCheck.h"
#include "ProgramRun.h"
#include "engine/backends/sdl/PngFile.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Rect;

// Colours of the art where the tests look.
constexpr Color kNightSky{29, 33, 64};     // boot: the top of the sky
constexpr Color kGearAmber{255, 182, 39};  // the spinner's gear
constexpr Color kCream{255, 241, 222};     // boot: the title
constexpr Color kOverlay{21, 24, 41};      // main: the loading overlay at its edges
constexpr Color kLoadingText{244, 239, 227};
constexpr Color kHudBar{17, 23, 42};    // main: the heads-up bar across the top
constexpr Color kFloor{186, 190, 192};  // main: room 0's floor
constexpr Color kBelt{74, 79, 94};      // main: a belt's frame

const Rect kBootSpinner{{540, 1760}, {120, 120}};
const Rect kLoaderSpinner{{540, 1000}, {120, 120}};

// solemill's screenshot of the game `after` seconds in, at 540 x 960, loaded back.
class ScreenshotSmokeTest : public ::testing::Test {
 protected:
  engine::Picture Shot(double after, const std::string& name) {
    std::string file = scratch_.Picture(name);
    ProgramRun run = ProgramRun::Solemill(
        "SDL_AUDIODRIVER=dummy", "--screenshot '" + file + "' --after " + std::to_string(after) +
                                     " --size 540x960 --seed 7 --clock 2024-05-01T10:00:00" +
                                     " --locale en --data-dir '" + scratch_.Path() + "/data'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    std::optional<engine::Picture> picture = engine::PngFile::Load(file);
    EXPECT_TRUE(picture) << file;
    return picture.value_or(engine::Picture{});
  }

  ScratchDirectory scratch_;
};

TEST_F(ScreenshotSmokeTest, TheFirstFrameIsTheBootSceneWithItsSpinner) {
  engine::Picture picture = Shot(0, "boot.png");
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  PictureCheck check(picture);
  EXPECT_GT(check.Colours(), 500u);
  EXPECT_TRUE(PictureCheck::Near(check.At({20, 20}), kNightSky, 12))
      << PictureCheck::Describe(check.At({20, 20}));
  EXPECT_GT(check.Share(kBootSpinner, kGearAmber, 40), 0.25);
  EXPECT_GT(check.Share({{540, 530}, {700, 150}}, kCream, 30), 0.05);
}

TEST_F(ScreenshotSmokeTest, TheMainSceneOpensUnderTheLoadingOverlay) {
  engine::Picture picture = Shot(1, "loading.png");
  PictureCheck check(picture);
  for (engine::Vec2 corner : {engine::Vec2{10, 10}, engine::Vec2{1070, 1910}}) {
    EXPECT_TRUE(PictureCheck::Near(check.At(corner), kOverlay, 10))
        << PictureCheck::Describe(check.At(corner));
  }
  EXPECT_GT(check.Share(kLoaderSpinner, kGearAmber, 40), 0.25);
  EXPECT_GT(check.Share({{540, 1150}, {600, 60}}, kLoadingText, 90), 0.03);
}

TEST_F(ScreenshotSmokeTest, TheFactoryShowsOnceTheLineHasStarted) {
  engine::Picture picture = Shot(4, "factory.png");
  PictureCheck check(picture);
  EXPECT_GT(check.Colours(), 500u);
  EXPECT_TRUE(PictureCheck::Near(check.At({20, 20}), kHudBar, 16))
      << PictureCheck::Describe(check.At({20, 20}));
  EXPECT_TRUE(PictureCheck::Near(check.At({540, 900}), kFloor, 16))
      << PictureCheck::Describe(check.At({540, 900}));
  EXPECT_LT(check.Share(kLoaderSpinner, kGearAmber, 40), 0.01);
  // Room 0's first belt runs down the right side.
  EXPECT_GT(check.Share({{1040, 800}, {20, 400}}, kBelt, 30), 0.2);
}

TEST_F(ScreenshotSmokeTest, GivesTheSamePixelsOnEveryRun) {
  engine::Picture first = Shot(1.5, "first.png");
  engine::Picture second = Shot(1.5, "second.png");
  EXPECT_FALSE(first.pixels.empty());
  EXPECT_TRUE(first.pixels == second.pixels);
}

}  // namespace
}  // namespace window_test
