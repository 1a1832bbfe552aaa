#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Screen {
  int width;
  int height;
  float designHeight;
  float scale;
  Vec2 offset;
};

TEST(LetterboxTest, FillsPhonesFrom9By16To9By21AndLetterboxesTheRest) {
  const Screen screens[] = {
      {1080, 1920, 1920, 1.0f, {0, 0}},    // 9:16, the shortest design itself
      {540, 960, 1920, 0.5f, {0, 0}},      // same shape, smaller
      {1080, 2340, 2340, 1.0f, {0, 0}},    // 9:19.5: the design grows, no bars
      {360, 800, 2400, 1 / 3.0f, {0, 0}},  // 9:20, the browser's small phone
      {1081, 2401, 1080 * 2401 / 1081.0f, 1081 / 1080.0f, {0, 0}},  // 412 x 915 at 2.625
      {1080, 2520, 2520, 1.0f, {0, 0}},                             // 9:21, the tallest design
      {1080, 2700, 2520, 1.0f, {0, 90}},  // taller still: bars above and below
      {1000, 1000, 1920, 1000 / 1920.0f, {(1000 - 1080 * (1000 / 1920.0f)) / 2, 0}},  // beside
  };
  for (const Screen& screen : screens) {
    Letterbox box = Letterbox::Fit(screen.width, screen.height);
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    EXPECT_NEAR(box.height, screen.designHeight, 1e-2);
    EXPECT_FLOAT_EQ(box.scale, screen.scale);
    EXPECT_NEAR(box.offset.x, screen.offset.x, 1e-3);
    EXPECT_NEAR(box.offset.y, screen.offset.y, 1e-2);
    Rect area = box.Area();
    EXPECT_NEAR(area.Left() + area.Right(), static_cast<float>(screen.width), 1e-2);
    EXPECT_NEAR(area.Top() + area.Bottom(), static_cast<float>(screen.height), 1e-2);
  }
}

TEST(LetterboxTest, TouchesLandWhereTheyWereDrawn) {
  for (Letterbox box : {Letterbox::Fit(1366, 768), Letterbox::Fit(1081, 2401)}) {
    for (Vec2 design : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{123.5f, 2300}}) {
      Vec2 back = box.ToDesign(box.ToPixels(design));
      EXPECT_NEAR(back.x, design.x, 1e-3);
      EXPECT_NEAR(back.y, design.y, 1e-3);
    }
  }
  // A click in the bar beside the game is outside the design area.
  EXPECT_LT(Letterbox::Fit(1366, 768).ToDesign({5, 384}).x, 0);
}

}  // namespace
}  // namespace engine
