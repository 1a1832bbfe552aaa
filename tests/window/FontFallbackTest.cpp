// Labels the game's font cannot draw whole (a player's name in another script) are drawn with
// the fallback font, which may come later (the browser fetches it when first needed).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/backends/sdl/FontFiles.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlRuntime.h"

namespace window_test {
namespace {

int missingTold = 0;
void TellMissing() {
  ++missingTold;
}

class FontFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    std::optional<engine::FontFiles> found = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(found) << error;
    files_ = *found;
    missingTold = 0;
  }
  engine::SdlRuntime sdl_;
  engine::FontFiles files_;
};

// DejaVu Sans has Latin, Greek and Cyrillic but no Chinese.
constexpr const char* kOwnScripts = "Zoë, Ξένια, Жанна: 1 234,5";
constexpr const char* kOtherScript = "李雷 and Zoë";

TEST_F(FontFallback, OnlyALabelTheFontLacksAGlyphOfGoesToTheFallback) {
  // The bold face stands in for a fallback font: a face of its own, whatever it covers.
  files_.fallback = files_.bold.empty() ? files_.regular : files_.bold;
  engine::FontLibrary fonts(files_);
  TTF_Font* own = fonts.Get(24, false);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(fonts.For(kOwnScripts, 24, false), own);
  EXPECT_EQ(fonts.For("", 24, false), own);
  TTF_Font* fallback = fonts.For(kOtherScript, 24, false);
  EXPECT_NE(fallback, nullptr);
  EXPECT_NE(fallback, own);
  EXPECT_EQ(fonts.For(kOtherScript, 24, false), fallback);
}

TEST_F(FontFallback, AFallbackNotThereYetIsAskedForAndTheFontDrawsMeanwhile) {
  files_.fallback = "/no/such/fallback.otf";
  files_.fallbackMissing = TellMissing;
  engine::FontLibrary fonts(files_);
  TTF_Font* own = fonts.Get(24, false);
  EXPECT_EQ(fonts.For(kOtherScript, 24, false), own);
  EXPECT_EQ(fonts.For(kOtherScript, 30, true), fonts.Get(30, true));
  EXPECT_EQ(missingTold, 2);
  EXPECT_EQ(fonts.For(kOwnScripts, 24, false), own);
  EXPECT_EQ(missingTold, 2);
  // Without a fallback named, nothing is asked for.
  files_.fallback.clear();
  engine::FontLibrary plain(files_);
  EXPECT_EQ(plain.For(kOtherScript, 24, false), plain.Get(24, false));
  EXPECT_EQ(missingTold, 2);
}

}  // namespace
}  // namespace window_test
