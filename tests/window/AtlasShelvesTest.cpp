#include "engine/render/AtlasShelves.h"

#include <gtest/gtest.h>

#include <vector>

namespace window_test {
namespace {

struct Placed {
  int x, y, w, h;
};

bool Overlap(const Placed& a, const Placed& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Rectangles of mixed sizes, as a room's sprites and glyphs are, each inside the page and
// none over another; once the page is full a further one is refused.
TEST(AtlasShelvesTest, PlacesStayInsideThePageAndNeverOverlap) {
  engine::AtlasShelves shelves(256, 256);
  std::vector<Placed> placed;
  const int sizes[][2] = {{30, 40}, {12, 18}, {64, 64}, {30, 38}, {100, 20}, {7, 9}, {50, 60}};
  for (int round = 0; round < 200; ++round) {
    const int* size = sizes[round % 7];
    Placed p{0, 0, size[0], size[1]};
    if (!shelves.Take(p.w, p.h, p.x, p.y)) break;
    EXPECT_GE(p.x, 0);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.x + p.w, 256);
    EXPECT_LE(p.y + p.h, 256);
    for (const Placed& other : placed)
      ASSERT_FALSE(Overlap(p, other)) << "placement " << placed.size();
    placed.push_back(p);
  }
  EXPECT_GT(placed.size(), 20u);
  int x = 0;
  int y = 0;
  EXPECT_FALSE(shelves.Take(200, 200, x, y));
  EXPECT_FALSE(shelves.Take(300, 10, x, y));
}

// What goes leaves room: the same place serves a picture that fits it, and once the bottom
// shelves are empty their height is free for pictures of any height.
TEST(AtlasShelvesTest, GivenBackPlacesAreUsedAgain) {
  engine::AtlasShelves shelves(128, 128);
  int ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
  ASSERT_TRUE(shelves.Take(60, 30, ax, ay));
  ASSERT_TRUE(shelves.Take(60, 30, bx, by));
  ASSERT_TRUE(shelves.Take(100, 90, cx, cy));
  int x = 0, y = 0;
  EXPECT_FALSE(shelves.Take(100, 90, x, y));
  shelves.Give(ax, ay, 60, 30);
  ASSERT_TRUE(shelves.Take(50, 28, x, y));
  EXPECT_EQ(x, ax);
  EXPECT_EQ(y, ay);
  shelves.Give(x, y, 50, 28);
  shelves.Give(bx, by, 60, 30);
  shelves.Give(cx, cy, 100, 90);
  EXPECT_TRUE(shelves.Empty());
  EXPECT_EQ(shelves.Used(), 0);
  ASSERT_TRUE(shelves.Take(128, 128, x, y));
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace window_test
