#include "engine/render/AtlasBorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace window_test {
namespace {

constexpr uint32_t kClear = 0x00ffffffu;

// A 3 x 2 picture with a row pitch wider than its pixels, as SDL's surfaces have.
struct Picture {
  // a b c
  // d e f
  std::vector<uint32_t> rows = {0xff0000a1, 0xff0000b2, 0xff0000c3, 0xdeadbeef,
                                0xff0000d4, 0xff0000e5, 0xff0000f6, 0xdeadbeef};
  static constexpr int kPitch = 4 * 4;
};

// A sprite or a whole text in a page is sampled at its edge as a texture of its own is: the
// border repeats its edge pixels, corners included, so a copy at a fraction of a pixel does
// not fade its last row and column into the clear around it.
TEST(AtlasBorderTest, RepeatedEdgesFrameThePictureAsItsOwnTextureWould) {
  Picture picture;
  std::vector<uint32_t> framed;
  engine::AtlasBorder::Framed(picture.rows.data(), 3, 2, Picture::kPitch, 1, true, kClear, framed);
  const uint32_t a = 0xff0000a1, b = 0xff0000b2, c = 0xff0000c3;
  const uint32_t d = 0xff0000d4, e = 0xff0000e5, f = 0xff0000f6;
  std::vector<uint32_t> expected = {a, a, b, c, c,  //
                                    a, a, b, c, c,  //
                                    d, d, e, f, f,  //
                                    d, d, e, f, f};
  EXPECT_EQ(framed, expected);
}

// A glyph's neighbours in its text were clear, and stay so in the page; a wider border is
// filled the same way all round.
TEST(AtlasBorderTest, ClearBorderAndWiderGutters) {
  Picture picture;
  std::vector<uint32_t> framed;
  engine::AtlasBorder::Framed(picture.rows.data(), 3, 2, Picture::kPitch, 1, false, kClear, framed);
  ASSERT_EQ(framed.size(), 20u);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 2;
      uint32_t want = inside ? picture.rows[static_cast<size_t>((y - 1) * 4 + x - 1)] : kClear;
      EXPECT_EQ(framed[static_cast<size_t>(y * 5 + x)], want) << x << "," << y;
    }
  }
  engine::AtlasBorder::Framed(picture.rows.data(), 3, 2, Picture::kPitch, 2, true, kClear, framed);
  ASSERT_EQ(framed.size(), 7u * 6u);
  EXPECT_EQ(framed.front(), 0xff0000a1u);
  EXPECT_EQ(framed[6], 0xff0000c3u);
  EXPECT_EQ(framed[5 * 7], 0xff0000d4u);
  EXPECT_EQ(framed.back(), 0xff0000f6u);
  EXPECT_EQ(framed[3 * 7 + 3], 0xff0000e5u);
}

}  // namespace
}  // namespace window_test
