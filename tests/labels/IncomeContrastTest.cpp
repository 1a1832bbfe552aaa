// A sale's takings rise over the floor of a spot: at the top of their pop-up they are opaque and
// read against what is drawn behind them at a contrast ratio of at least 4.5:1 (the one for
// text), at every spot of every room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "../startup/GameHost.h"
#include "DrawnLabels.h"
#include "engine/backends/sdl/FontFiles.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/render/Picture.h"
#include "game/rules/balance/StatManager.h"
#include "game/state/savefile/Limits.h"

namespace game::testing {
namespace {

double Linear(uint8_t channel) {
  double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance and contrast ratio, as the web's accessibility guidelines define them.
double Luminance(engine::Color c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesTheGuidelinesEnds) {
  EXPECT_NEAR(Contrast({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(Contrast({118, 118, 118, 255}, {255, 255, 255, 255}), 4.54, 0.01);
}

class IncomeContrast : public GameHost {
 protected:
  void SetUp() override {
    GameHost::SetUp();
    std::string error;
    ASSERT_TRUE(sdl_.Start(false, error)) << error;
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    ASSERT_TRUE(fonts) << error;
    engine::SdlCanvas::Setup setup;
    setup.width = 1080;
    setup.height = 1920;
    setup.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
    setup.fonts = *fonts;
    canvas_ = engine::SdlCanvas::Offscreen(setup, error);
    ASSERT_TRUE(canvas_) << error;
    Launch();
    host_->Advance(3);
  }

  void TearDown() override {
    GameHost::TearDown();
    canvas_.reset();
  }

  engine::SdlRuntime sdl_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
};

TEST_F(IncomeContrast, TakingsReadOverTheFloorOfEverySpotInEveryRoom) {
  double lowest = 21;
  for (int room = 0; room < Limits::rooms; ++room) {
    State().roomId = room;
    State().InitialData();
    int tiers = 0;
    while (tiers < StatManager::tierColumns &&
           (tiers == 0 || StatManager::robotTiers[room][tiers] > 0)) {
      State().shoeSpotLevels[tiers++] = 1;
    }
    State().totalSpotsUnlocked = 40;
    ReloadThroughBoot();
    host_->Advance(3.5);
    for (int spot = 0; spot < tiers; ++spot) {
      std::string where = "room " + std::to_string(room) + " spot " + std::to_string(spot);
      engine::Node& income =
          At("**/Room" + std::to_string(room) + "/Spots/#" + std::to_string(spot) + "/income");
      engine::Node& takings = *income.FindChild("label");
      // The longest takings there are, at the top of the pop-up.
      takings.GetLabel()->text = "+999.99 dekabli";
      income.GetAnimator()->PlayDefault();
      host_->Advance(0.4);
      Engine().SyncVisuals();
      const engine::Color ink = takings.GetLabel()->color;
      EXPECT_EQ(ink.a, 255) << where << ": the takings are see-through";
      EXPECT_EQ(takings.GetImage()->color.a, 255) << where << ": their pill is see-through";
      // Where the text's ink falls, and what is drawn there without it.
      std::vector<labels_test::DrawnLabel> drawn = labels_test::DrawLabels(
          Engine(), *canvas_, [&](const engine::Node& node) { return &node == &takings; });
      ASSERT_EQ(drawn.size(), 1u) << where;
      ASSERT_TRUE(drawn[0].drawn) << where;
      std::string text = takings.GetLabel()->text;
      takings.GetLabel()->text = "";
      canvas_->DrawWhole(Engine());
      engine::Picture behind = canvas_->Capture();
      takings.GetLabel()->text = text;
      const engine::Rect& box = drawn[0].ink;
      double worst = 21;
      for (int y = static_cast<int>(box.Top()); y < static_cast<int>(box.Bottom()); ++y) {
        for (int x = static_cast<int>(box.Left()); x < static_cast<int>(box.Right()); ++x)
          worst = std::min(worst, Contrast(ink, behind.At(x, y)));
      }
      EXPECT_GE(worst, 4.5) << where << ": the takings read at " << worst << ":1";
      lowest = std::min(lowest, worst);
      income.GetAnimator()->Stop();
    }
  }
  std::cout << "the lowest contrast of the takings over any spot: " << lowest << ":1\n";
}

}  // namespace
}  // namespace game::testing
