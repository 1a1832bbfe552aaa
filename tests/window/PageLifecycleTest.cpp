/*
 * Steps a window host by hand over a headless game and a 270 x 480 offscreen canvas, and checks
 * when a step runs a frame. SetBackground stands for the page being hidden or shown. What follows
 * is read from three places: the window host's count of frames drawn, the game's own time, and the
 * save manager's state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "ProgramRun.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SdlWindowHost.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/FrameRate.h"
#include "game/controllers/common/SaveManager.h"
#include "game/wiring/GameRegistry.h"

namespace window_test {
namespace {

// The browser's host tells the window host when the page is hidden and shown: that alone
// sends the app to the background (the pause step saves, no frame runs) and brings it back.
class PageLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    engine::SdlCanvas::Setup setup;
    setup.width = 270;
    setup.height = 480;
    setup.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
    setup.fonts = *fonts;
    canvas_ = engine::SdlCanvas::Offscreen(setup, error);
    ASSERT_TRUE(canvas_) << error;
    game::GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
    settings.spritesDirectory = setup.spritesDirectory;
    settings.dataDirectory = scratch_.Path() + "/data";
    settings.utcOffsetSeconds = 0;
    game_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    game_->Start();
    window_ = std::make_unique<engine::SdlWindowHost>(*canvas_, *game_, 60);
    // Leaves SetBackground as what moves these tests in and out of the background, whatever the
    // focus does.
    window_->IgnoreFocus();
  }

  // Stands still when no frame runs, so the tests can compare two readings for exact equality.
  double GameTime() { return game_->GetEngine().GetScheduler().RealTime(); }

  // Members are destroyed in reverse order: the window host goes before the game and canvas it was
  // built on, and SDL outlasts the canvas.
  ScratchDirectory scratch_;
  engine::SdlRuntime sdl_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> game_;
  std::unique_ptr<engine::SdlWindowHost> window_;
};

TEST_F(PageLifecycleTest, HiddenSavesAndStopsTheFramesAndShownResumes) {
  ASSERT_TRUE(window_->Step());
  ASSERT_FALSE(window_->Idle());
  EXPECT_EQ(window_->FramesDrawn(), 1u);
  window_->SetBackground(true);
  EXPECT_TRUE(window_->Idle());
  EXPECT_TRUE(game::SaveManager::Instance->afterPause);
  EXPECT_TRUE(std::filesystem::exists(scratch_.Path() + "/data/zarn.data"));
  double hiddenAt = GameTime();
  // Step returns true even when it runs no frame, so the time and the frame count have to show
  // that nothing happened.
  EXPECT_TRUE(window_->Step());
  EXPECT_EQ(GameTime(), hiddenAt);
  // A hidden page is not drawn either.
  EXPECT_EQ(window_->FramesDrawn(), 1u);

  // Two minutes away, settled by the resume step as the page is shown.
  game_->Clock().Shift(120 * engine::kTicksPerSecond);
  window_->SetBackground(false);
  EXPECT_FALSE(window_->Idle());
  // The shift of 120 * kTicksPerSecond is already counted as 120 seconds here, before the next
  // Step.
  EXPECT_EQ(game::SaveManager::Instance->idleSecondsPassed, 120);
  EXPECT_TRUE(window_->Step());
  EXPECT_GT(GameTime(), hiddenAt);
  EXPECT_EQ(window_->FramesDrawn(), 2u);
}

TEST_F(PageLifecycleTest, ThePlayersBatteryRateLeavesOutTheStepsThatComeTooSoon) {
  EXPECT_EQ(window_->FramesPerSecond(), 60);
  game_->Preferences().SetInt(engine::FrameRate::kPref, engine::FrameRate::kBattery);
  // The preference takes effect on the same window host at once, lowering the 60 it was built
  // with.
  EXPECT_EQ(window_->FramesPerSecond(), 30);
  ASSERT_TRUE(window_->Step());
  uint64_t drawn = window_->FramesDrawn();
  double at = GameTime();
  // Straight after a frame: too soon at 30 a second.
  ASSERT_TRUE(window_->Step());
  EXPECT_EQ(window_->FramesDrawn(), drawn);
  EXPECT_EQ(GameTime(), at);
  // At 30 a second a frame is due about every 33.3 ms, so 40 ms is enough for the next step to run
  // one.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  ASSERT_TRUE(window_->Step());
  EXPECT_GT(GameTime(), at);
}

// Calls are not counted: after two calls with true, a single false brings the app back.
TEST_F(PageLifecycleTest, TheSameWordTwiceChangesNothing) {
  window_->SetBackground(false);
  EXPECT_FALSE(window_->Idle());
  window_->SetBackground(true);
  window_->SetBackground(true);
  EXPECT_TRUE(window_->Idle());
  window_->SetBackground(false);
  EXPECT_FALSE(window_->Idle());
}

}  // namespace
}  // namespace window_test
