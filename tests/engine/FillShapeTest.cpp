#include "engine/render/FillShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

void ExpectPoints(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5) << "point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5) << "point " << i;
  }
}

TEST(FillShapeTest, BarsGrowFromTheLeftAndFromTheBottom) {
  struct Case {
    FillMethod method;
    float amount;
    float left, top, width, height;
  };
  const Case cases[] = {
      {FillMethod::kHorizontal, 0.25f, 0, 0, 0.25f, 1},
      {FillMethod::kHorizontal, 1.5f, 0, 0, 1, 1},  // more than full is full
      {FillMethod::kHorizontal, -1, 0, 0, 0, 1},    // less than empty shows nothing
      {FillMethod::kVertical, 0.25f, 0, 0.75f, 1, 0.25f},
      {FillMethod::kNone, 0.25f, 0, 0, 1, 1},  // no fill shows the whole image
  };
  for (const Case& c : cases) {
    Rect bar = FillShape::Bar(c.method, c.amount);
    EXPECT_NEAR(bar.Left(), c.left, 1e-6);
    EXPECT_NEAR(bar.Top(), c.top, 1e-6);
    EXPECT_NEAR(bar.size.x, c.width, 1e-6);
    EXPECT_NEAR(bar.size.y, c.height, 1e-6);
  }
}

TEST(FillShapeTest, RingsFillFromTheTopAndBendOnlyAtCorners) {
  const Vec2 c{0.5f, 0.5f};
  const Vec2 top{0.5f, 0};
  ExpectPoints(FillShape::RadialFan(0, true), {});
  // An eighth reaches exactly the top right corner.
  ExpectPoints(FillShape::RadialFan(0.125f, true), {c, top, {1, 0}});
  ExpectPoints(FillShape::RadialFan(0.25f, true), {c, top, {1, 0}, {1, 0.5f}});
  ExpectPoints(FillShape::RadialFan(0.25f, false), {c, top, {0, 0}, {0, 0.5f}});
  ExpectPoints(FillShape::RadialFan(0.5f, true), {c, top, {1, 0}, {1, 1}, {0.5f, 1}});
  // A full ring goes all the way round back to the top.
  ExpectPoints(FillShape::RadialFan(1, true), {c, top, {1, 0}, {1, 1}, {0, 1}, {0, 0}, top});
}

}  // namespace
}  // namespace engine
