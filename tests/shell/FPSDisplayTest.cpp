/*
 * Runs the frame-rate overlay alone in a small scene and checks the text and style it draws. The
 * fixture writes that scene into a temporary directory and starts a headless host on it. Tests
 * feed in frames of a chosen length and then let the engine draw onto a recording surface, which
 * keeps the label for comparison. The expected figures follow from a smoothed frame time in which
 * the newest frame weighs a tenth. The number format is shared by the whole process, so it is put
 * back after each test.
 */
#include "game/controllers/common/FPSDisplay.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/render/Gui.h"
#include "game/wiring/GameRegistry.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// An overlay pass that remembers what it was asked to draw.
class RecordingGui : public engine::Gui {
 public:
  struct Call {
    int x, y, width, height;
    std::string text;
    engine::GuiStyle style;
  };

  explicit RecordingGui(int height) : height_(height) {}
  // A portrait screen of 9 to 16 in whole numbers: a height of 1920 gives a width of 1080.
  int ScreenWidth() const override { return height_ * 9 / 16; }
  int ScreenHeight() const override { return height_; }
  void Label(int x, int y, int width, int height, const std::string& text,
             const engine::GuiStyle& style) override {
    // Text and style are stored by value, so they can still be read after the drawing pass has
    // ended.
    calls.push_back({x, y, width, height, text, style});
  }

  std::vector<Call> calls;

 private:
  int height_;
};

// A scene holding only the overlay, run by the headless host frame by frame.
class FPSDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "fps-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a buffer it may change, and
    // creates the directory. The scene files go into it before the host starts.
    directory_ = mkdtemp(pattern.data());
    std::ofstream(directory_ + "/scenes.json") << R"({"scenes": ["overlay.json"], "clips": []})";
    std::ofstream(directory_ + "/overlay.json")
        << R"({"objects": [{"name": "FPSDisplay", "behaviours": [{"type": "FPSDisplay"}]}]})";
    GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = directory_;
    settings.spritesDirectory = directory_;
    settings.dataDirectory = directory_ + "/data";
    host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    host_->Start();
  }
  void TearDown() override {
    // The host goes first, so nothing is running on the directory when it is deleted.
    host_.reset();
    fs::remove_all(directory_);
    engine::NumberFormat::SetCurrent({});
  }

  // Gives the text only when exactly one label was drawn. With none or several it returns an empty
  // text, which matches none of the expected ones.
  std::string Shown(int screenHeight = 1920) {
    RecordingGui gui(screenHeight);
    host_->GetEngine().RunGui(gui);
    return gui.calls.size() == 1 ? gui.calls[0].text : "";
  }
  void Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i)
      host_->Frame(seconds);
  }

  std::string directory_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

// The smoothed time starts at 0, where a rate would mean dividing by zero, hence the dash. One
// frame of 16.67 ms adds a tenth of itself, 1.67 ms, which reads as 1.7 ms and 600 fps.
TEST_F(FPSDisplayTest, ShowsADashForTheRateUntilAFrameIsMeasured) {
  EXPECT_EQ(Shown(), "0.0 ms (- fps)");
  Frames(1, 1.0 / 60);
  EXPECT_EQ(Shown(), "1.7 ms (600 fps)");
}

// After 300 equal frames the start at 0 has faded out. A frame of 100 ms then gives 0.9 * 16.67 +
// 0.1 * 100 = 25 ms, which is 40 fps.
TEST_F(FPSDisplayTest, SettlesOnTheFrameRateAndWeighsTheNewestFrameATenth) {
  Frames(300, 1.0 / 60);
  EXPECT_EQ(Shown(), "16.7 ms (60 fps)");
  Frames(1, 0.1);
  EXPECT_EQ(Shown(), "25.0 ms (40 fps)");
}

// If the scaled time were measured, five times 33.3 ms would read as 166.7 ms and 6 fps.
TEST_F(FPSDisplayTest, MeasuresRealFramesWhateverTheTimeScale) {
  host_->GetEngine().SetTimeScale(5);
  Frames(300, 1.0 / 30);
  EXPECT_EQ(Shown(), "33.3 ms (30 fps)");
}

// The same frames as in the smoothing test, so the decimal comma is the only difference.
TEST_F(FPSDisplayTest, WritesDecimalsTheDeviceWay) {
  engine::NumberFormat::SetCurrent(engine::NumberFormat::ForLocale("de"));
  Frames(300, 1.0 / 60);
  Frames(1, 0.1);
  EXPECT_EQ(Shown(), "25,0 ms (40 fps)");
}

TEST_F(FPSDisplayTest, DrawsBoldRedTextInALineATopLeftSizedToTheScreen) {
  struct Case {
    int screenHeight;
    int size;
  };
  // The size is two hundredths of the height, cut to a whole number: 1080 gives 21.6 and so 21,
  // 2340 gives 46. At a height of 49 it comes to 0, and the label is still drawn.
  for (Case c : {Case{1080, 21}, Case{2340, 46}, Case{1920, 38}, Case{49, 0}}) {
    RecordingGui gui(c.screenHeight);
    host_->GetEngine().RunGui(gui);
    ASSERT_EQ(gui.calls.size(), 1u);
    const RecordingGui::Call& call = gui.calls[0];
    EXPECT_EQ(call.style.fontSize, c.size) << c.screenHeight;
    EXPECT_EQ(call.height, c.size) << c.screenHeight;
    EXPECT_EQ(call.x, 0);
    EXPECT_EQ(call.y, 0);
    EXPECT_EQ(call.width, gui.ScreenWidth());
    EXPECT_TRUE(call.style.bold);
    EXPECT_EQ(call.style.color, (engine::Color{255, 0, 0, 255}));
  }
}

}  // namespace
}  // namespace game
