#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "ProgramRun.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/TextCache.h"
#include "game/wiring/GameRegistry.h"

namespace window_test {
namespace {

// Labels of every kind over grey, tinted: money, rates and sentences, one line or wrapped,
// lined up every way, bold or not, kerned pairs among them.
const char* const kLabels = R"({"objects": [
  {"name": "grey", "x": 540, "y": 960, "w": 1080, "h": 1920, "image": {"color": "#5a5a5a"}},
  {"name": "cash", "x": 540, "y": 100, "w": 900, "h": 100,
   "label": {"text": "$1.23 quadrillion", "size": 80, "align": "left", "color": "#ffc828"}},
  {"name": "rate", "x": 540, "y": 220, "w": 600, "h": 80,
   "label": {"text": "33.43 sextil/min", "size": 58, "wrap": false, "color": "#ffffffe6"}},
  {"name": "pop", "x": 540, "y": 330, "w": 600, "h": 100,
   "label": {"text": "+5", "size": 84, "bold": true, "color": "#30ff60"}},
  {"name": "rate-us", "x": 540, "y": 440, "w": 248, "h": 80,
   "label": {"text": "Rate us!", "size": 56, "color": "#ffffff"}},
  {"name": "kerned", "x": 540, "y": 560, "w": 1000, "h": 100,
   "label": {"text": "AV Ta To Wa yo", "size": 100, "align": "left", "color": "#80c0ff"}},
  {"name": "speech", "x": 540, "y": 820, "w": 874, "h": 300,
   "label": {"text": "Hi i'm Mirra. Press and Hold me to hit inside the circle!", "size": 60,
             "color": "#202020"}},
  {"name": "levels", "x": 540, "y": 1100, "w": 900, "h": 200,
   "label": {"text": "Level 12\nnext: 13", "size": 72, "bold": true, "align": "right",
             "wrap": false, "color": "#ffffff"}},
  {"name": "words", "x": 540, "y": 1450, "w": 400, "h": 400,
   "label": {"text": "one two three four five six", "size": 66, "align": "right",
             "valign": "top", "color": "#ffe0a0"}}
]})";

// The same scene drawn by SDL on two pictures in memory, with the atlas and without it.
class GlyphTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    std::ofstream(scratch_.Path() + "/scenes.json") << R"({"scenes": ["scene.json"]})";
    std::ofstream(scratch_.Path() + "/scene.json") << kLabels;
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    for (bool atlas : {true, false}) {
      engine::SdlCanvas::Setup setup;
      setup.width = 540;
      setup.height = 960;
      setup.spritesDirectory = scratch_.Path();
      setup.fonts = *fonts;
      setup.directDrawing = false;
      setup.stillLayer = false;
      setup.atlas = atlas;
      (atlas ? withAtlas_ : alone_) = engine::SdlCanvas::Offscreen(setup, error);
      ASSERT_TRUE(atlas ? withAtlas_ : alone_) << error;
    }
    game::GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = scratch_.Path();
    settings.spritesDirectory = scratch_.Path();
    settings.dataDirectory = scratch_.Path() + "/data";
    host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    host_->Start();
    host_->Frame(1.0 / 60);
  }

  // Pixels that differ between the two pictures of the scene as it is now.
  int Differences() {
    withAtlas_->Draw(host_->GetEngine());
    alone_->Draw(host_->GetEngine());
    engine::Picture a = withAtlas_->Capture();
    engine::Picture b = alone_->Capture();
    int differ = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4)
      differ += std::memcmp(&a.pixels[i], &b.pixels[i], 4) != 0;
    return differ;
  }

  ScratchDirectory scratch_;
  engine::SdlRuntime sdl_;
  std::unique_ptr<engine::SdlCanvas> withAtlas_;
  std::unique_ptr<engine::SdlCanvas> alone_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

// Drawn from glyphs or as one picture from a page of the atlas, every text is SDL_ttf's to
// the pixel; the lines among them are drawn from glyphs.
TEST_F(GlyphTextTest, TextsFromTheAtlasGiveSdlTtfsOwnPixels) {
  EXPECT_EQ(Differences(), 0);
  EXPECT_GE(withAtlas_->Texts().GlyphTexts(), 6u);
  EXPECT_EQ(alone_->Texts().GlyphTexts(), 0u);
}

// A number that changes is drawn from the glyphs it already has: nothing is sent again, and
// it still looks as SDL_ttf draws it.
TEST_F(GlyphTextTest, AChangingNumberSendsNothingOnceItsGlyphsAreThere) {
  engine::Label* cash = host_->GetEngine().Find("cash")->GetLabel();
  cash->text = "$0123456789.";
  ASSERT_EQ(Differences(), 0);
  size_t placed = withAtlas_->AtlasPlacements();
  for (const char* amount : {"$987", "$1.05", "$2.10", "$36.75", "$9"}) {
    cash->text = amount;
    EXPECT_EQ(Differences(), 0) << amount;
  }
  EXPECT_EQ(withAtlas_->AtlasPlacements(), placed);
}

}  // namespace
}  // namespace window_test
