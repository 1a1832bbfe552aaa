#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Screen {
  int width;
  int height;
  float scale;
  Vec2 offset;
};

TEST(LetterboxTest, FitsTheDesignAreaWholeAndCentred) {
  const Screen screens[] = {
      {1080, 1920, 1.0f, {0, 0}},  // the design size itself
      {540, 960, 0.5f, {0, 0}},    // same shape, smaller
      {1000, 1000, 1000 / 1920.0f, {(1000 - 1080 * (1000 / 1920.0f)) / 2, 0}},  // bars beside
      {1080, 2340, 1.0f, {0, 210}},  // a tall phone: bars above and below
  };
  for (const Screen& screen : screens) {
    Letterbox box = Letterbox::Fit(screen.width, screen.height);
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    EXPECT_FLOAT_EQ(box.scale, screen.scale);
    EXPECT_NEAR(box.offset.x, screen.offset.x, 1e-3);
    EXPECT_NEAR(box.offset.y, screen.offset.y, 1e-3);
    Rect area = box.Area();
    EXPECT_NEAR(area.Left() + area.Right(), static_cast<float>(screen.width), 1e-2);
    EXPECT_NEAR(area.Top() + area.Bottom(), static_cast<float>(screen.height), 1e-2);
  }
}

TEST(LetterboxTest, TouchesLandWhereTheyWereDrawn) {
  Letterbox box = Letterbox::Fit(1366, 768);
  for (Vec2 design : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{123.5f, 1700}}) {
    Vec2 back = box.ToDesign(box.ToPixels(design));
    EXPECT_NEAR(back.x, design.x, 1e-3);
    EXPECT_NEAR(back.y, design.y, 1e-3);
  }
  // A click in the bar beside the game is outside the design area.
  EXPECT_LT(box.ToDesign({5, 384}).x, 0);
}

}  // namespace
}  // namespace engine
