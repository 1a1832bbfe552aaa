// The picture's own drawing loops: they must give the pixels SDL's software renderer gives,
// wherever a copy is clipped, however it is tinted, through runs or pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/PixelRows.h"
#include "engine/backends/sdl/SoftwareDraw.h"
#include "engine/backends/sdl/TurnedCache.h"

namespace window_test {
namespace {

using engine::InkRuns;
using engine::PixelRows;
using engine::SoftwareDraw;

// Pixels with alpha on top, as the picture holds them.
uint32_t Pixel(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  // Red sits in the lowest byte and alpha in the highest: Pixel(1, 2, 3, 4) is 0x04030201. Channel
  // counts the same way, from 0 for red to 3 for alpha.
  return (a << 24) | (b << 16) | (g << 8) | r;
}

uint32_t Channel(uint32_t pixel, int channel) {
  return (pixel >> (8 * channel)) & 0xff;
}

// SDL's blends written out channel by channel: the quick one of a same-layout untinted copy,
// the exact one of everything else.
uint32_t SdlBlend(uint32_t under, uint32_t over, uint32_t tint, bool exact) {
  // Any tint, even an opaque one, brings the exact rule; the exact flag matters only for an
  // untinted copy.
  bool quick = !exact && tint == 0xffffffffu;
  uint32_t alpha = Channel(over, 3);
  if (quick) {
    // The quick formula cannot stand in for these two cases: its shift divides by 256, so at alpha
    // 0 a target of 255 would come out as 255 * 255 >> 8 = 254. Clear pixels must leave the target
    // alone and opaque ones must replace it whole.
    if (alpha == 0) return under;
    if (alpha == 255) return over;
  } else {
    alpha = alpha * Channel(tint, 3) / 255;
  }
  uint32_t out = 0;
  for (int channel = 0; channel < 4; ++channel) {
    // The alpha channel takes 255 as its source, so the result's alpha is the copy's alpha plus
    // what the target keeps. By the exact rule, alpha 128 over an opaque target gives 128 + 127 =
    // 255.
    uint32_t source = channel == 3 ? 255 : Channel(over, channel);
    if (!quick && channel < 3) source = source * Channel(tint, channel) / 255;
    uint32_t target = Channel(under, channel);
    // Each term is rounded down on its own before the sum, which is where the rules part. White at
    // alpha 128 over white gives 127 + 126 = 253 by the quick rule and 128 + 127 = 255 by the
    // exact one. Adding first and dividing once would give other pixels.
    uint32_t mixed = quick ? (source * alpha >> 8) + (target * (255 - alpha) >> 8)
                           : source * alpha / 255 + target * (255 - alpha) / 255;
    out |= mixed << (8 * channel);
  }
  return out;
}

// Where two pictures of `width` differ, for a failure's message: none when they do not.
std::string Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
  std::string found;
  int count = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    // Positions are listed for the first four differences only, while the count takes in all of
    // them, so a wholly wrong picture still gives a short message.
    if (++count <= 4) {
      found += " (" + std::to_string(i % width) + ", " + std::to_string(i / width) + ")";
    }
  }
  // Different sizes override whatever the loop found over the common length.
  if (a.size() != b.size()) return "sizes differ";
  return count ? std::to_string(count) + " pixels differ:" + found : "";
}

// Every alpha over a few colours and backgrounds, opaque and not, by each rule.
TEST(PixelRows, RowsBlendByTheRuleSdlTakesForTheCopy) {
  struct Case {
    const char* what;
    uint32_t tint;
    bool exact;
  };
  const Case cases[] = {
      {"untinted, the picture's own layout", 0xffffffffu, false},
      {"tinted", Pixel(200, 90, 31, 255), false},
      {"tinted, partly transparent", Pixel(255, 140, 255, 170), false},
      {"untinted, converted from another layout", 0xffffffffu, true},
      {"tinted, converted", Pixel(40, 250, 128, 99), true},
  };
  // Not a multiple of four: the last pixels are a remainder.
  const int width = 255;
  for (const Case& c : cases) {
    // These colours have alpha 0 so that each pixel's own alpha can be put in with an OR below.
    for (uint32_t colour : {Pixel(255, 0, 128, 0), Pixel(13, 200, 77, 0)}) {
      for (uint32_t under : {Pixel(0, 255, 40, 255), Pixel(90, 10, 250, 120)}) {
        SCOPED_TRACE(std::string(c.what) + ", over " + std::to_string(under));
        std::vector<uint32_t> row(width);
        std::vector<uint32_t> expected(width);
        for (int i = 0; i < width; ++i) {
          // Alphas run from 0 to 253 along the row and the last pixel takes 255, so the opaque
          // case falls among the three pixels left over after the groups of four.
          row[i] = colour | (static_cast<uint32_t>(i == width - 1 ? 255 : i) << 24);
          expected[i] = SdlBlend(under, row[i], c.tint, c.exact);
        }
        // Counts of 1 to 3 are all remainder, and 5 is one group of four and one pixel more. Each
        // expected pixel depends on its own column alone, so the start of one expected row serves
        // every count.
        for (int count : {width, 1, 2, 3, 5}) {
          std::vector<uint32_t> ours(width, under);
          PixelRows::Copy(ours.data(), row.data(), count, c.tint, c.exact);
          EXPECT_TRUE(std::equal(ours.begin(), ours.begin() + count, expected.begin()))
              << count << " pixels";
          // The rest of the row must still hold the background, which catches a loop that writes a
          // whole group of four where fewer pixels were asked for.
          EXPECT_TRUE(std::all_of(ours.begin() + count, ours.end(),
                                  [under](uint32_t pixel) { return pixel == under; }))
              << "nothing past the last of " << count;
        }
      }
    }
  }
}

TEST(SoftwareDrawFilled, PlainRectanglesFillAsSdlStretchesATintedWhitePixel) {
  const int width = 7;
  const int height = 5;
  for (uint32_t colour : {Pixel(255, 0, 0, 255), Pixel(30, 60, 240, 128), Pixel(255, 255, 255, 1),
                          Pixel(7, 8, 9, 254), Pixel(7, 8, 9, 0)}) {
    std::vector<uint32_t> under(width * height);
    for (int i = 0; i < width * height; ++i)
      under[i] = Pixel(i * 9, 255 - i * 5, 77, i % 2 ? 255 : 30);
    // The picture is drawn on a copy, as the expected blend below needs the untouched background.
    std::vector<uint32_t> drawn = under;
    // Reaching past the picture's left and past the clip's bottom.
    SoftwareDraw::Filled({drawn.data(), width, height, width}, {0, 0, width, 4},
                         {-2, 1, 6, 10, colour});
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The rectangle spans columns -2 to 3 and rows 1 to 10. The picture cuts it on the left
        // and the four-row clip at the bottom, which leaves columns 0 to 3 and rows 1 to 3.
        bool inside = x < 4 && y >= 1 && y < 4;
        // A white pixel tinted with a colour is that colour, so it is blended here as an untinted
        // source. The exact flag has to be set, or the missing tint would choose the quick rule.
        uint32_t want = inside ? SdlBlend(under[y * width + x], colour, 0xffffffffu, true)
                               : under[y * width + x];
        EXPECT_EQ(drawn[y * width + x], want) << x << ", " << y << ", colour " << colour;
      }
    }
  }
}

TEST(InkRuns, RowsAreCutIntoSkippedCopiedAndBlendedStretches) {
  const uint32_t o = Pixel(9, 9, 9, 255);  // opaque
  const uint32_t h = Pixel(9, 9, 9, 128);  // half
  // With colour left in a transparent pixel, skipping has to go by alpha and not by the whole
  // value being zero.
  const uint32_t t = Pixel(9, 9, 9, 0);    // transparent, with colour
  struct Case {
    const char* what;
    std::vector<uint32_t> row;
    // The end is one past the last pixel. Kind 0 is blended and kind 1 is copied.
    std::vector<std::vector<int>> runs;  // start, end, kind
  };
  // The ten opaque pixels at 6 to 15 are enough for a copied run. The two clear ones at 17 and 18
  // are too few to split a run, and the three opaque ones at 19 to 21 too few to be copied, so 16
  // to 21 is one blended run.
  std::vector<uint32_t> edged = {t, t, t, t, t, h, o, o, o, o, o, o, o, o,
                                 o, o, h, t, t, o, o, o, t, t, t, t, t};
  // Three soft pixels, twenty of one shade, twelve of it again after one of another.
  std::vector<uint32_t> shaded = {Pixel(1, 2, 3, 40), Pixel(1, 2, 3, 50), h};
  // The twenty pixels at 3 to 22 make a flat run. The twelve at 24 to 35 do not, and join the soft
  // pixel at 23 in one blended run.
  shaded.insert(shaded.end(), 20, Pixel(5, 6, 7, 99));
  shaded.push_back(h);
  shaded.insert(shaded.end(), 12, Pixel(5, 6, 7, 99));
  const Case cases[] = {
      {"nothing shows", {t, t, t, 0}, {}},
      {"all opaque", std::vector<uint32_t>(20, o), {{0, 20, 1}}},
      {"a short opaque stretch is blended", {o, o, o}, {{0, 3, 0}}},
      {"a soft edge either side of a block; a short gap is blended over",
       edged,
       {{5, 6, 0}, {6, 16, 1}, {16, 22, 0}}},
      {"one pixel", {h}, {{0, 1, 0}}},
      {"a long gap splits", {h, t, t, t, t, h}, {{0, 1, 0}, {5, 6, 0}}},
      {"a long stretch of one shade is blended as one",
       shaded,
       {{0, 3, 0}, {3, 23, InkRuns::kFlat}, {23, 36, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int width = static_cast<int>(c.row.size());
    // The row twice, the second below the first, a pitch wider than the row.
    std::vector<uint32_t> pixels(2 * (width + 3), o);
    std::copy(c.row.begin(), c.row.end(), pixels.begin());
    std::copy(c.row.begin(), c.row.end(), pixels.begin() + width + 3);
    InkRuns runs = InkRuns::Of(pixels.data(), width, 2, width + 3);
    // Stops the test here on a wrong height, since the loop below asks for both rows.
    ASSERT_EQ(runs.Height(), 2);
    for (int y = 0; y < 2; ++y) {
      std::vector<std::vector<int>> found;
      for (const InkRuns::Run* run = runs.RowBegin(y); run != runs.RowEnd(y); ++run)
        found.push_back({run->start, run->end, run->kind});
      EXPECT_EQ(found, c.runs);
    }
  }
}

// A small picture with every kind of stretch: a transparent margin, soft edges, an opaque
// block, a gap, shading, a row of one shade.
std::vector<uint32_t> Sprite(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The first condition that fits wins: a clear top row and left column, then clear diagonals
      // where x + y is a multiple of 7, then alpha 90 in columns 1 and 2, 200 from column 13 on,
      // and opaque between.
      uint32_t alpha = x == 0 || y == 0   ? 0
                       : (x + y) % 7 == 0 ? 0
                       : x < 3            ? 90
                       : x > 12           ? 200
                                          : 255;
      pixels[y * width + x] = Pixel(20 * x % 256, 35 * y % 256, 200, alpha);
      // The last row a shade of one colour.
      if (y == height - 1 && x > 0) pixels[y * width + x] = Pixel(77, 88, 99, 130);
    }
  }
  return pixels;
}

// A part of the sprite copied over a patterned picture, as every pixel would be copied alone.
std::vector<uint32_t> Expected(const std::vector<uint32_t>& under, int width, int height,
                               const SoftwareDraw::Clip& clip, const SoftwareDraw::Sheet& sheet) {
  std::vector<uint32_t> out = under;
  // The clip is cut to the picture first, so a clip that reaches past an edge cannot lead to a
  // pixel outside it.
  for (int y = std::max(0, clip.y); y < std::min(height, clip.y + clip.h); ++y) {
    for (int x = std::max(0, clip.x); x < std::min(width, clip.x + clip.w); ++x) {
      // Maps a picture pixel back to the sprite. With left at -6 and the whole sprite as source,
      // picture column 0 reads sprite column 6.
      int sx = x - sheet.left + sheet.sourceLeft;
      int sy = y - sheet.top + sheet.sourceTop;
      // A source pixel has to lie in both the chosen part and the sprite itself. A part starting
      // at column 10 and 20 wide, of a sprite 17 wide, gives only columns 10 to 16.
      if (sx < std::max(0, sheet.sourceLeft) || sy < std::max(0, sheet.sourceTop) ||
          sx >= std::min(sheet.picture.width, sheet.sourceLeft + sheet.sourceWidth) ||
          sy >= std::min(sheet.picture.height, sheet.sourceTop + sheet.sourceHeight)) {
        continue;
      }
      uint32_t over = sheet.picture.pixels[sy * sheet.picture.pitch + sx];
      out[y * width + x] = SdlBlend(out[y * width + x], over, sheet.tint, sheet.exact);
    }
  }
  return out;
}

TEST(SoftwareDrawCopied, ACopyClippedAtEveryEdgeGivesEachPixelAsCopiedAlone) {
  const int width = 40;
  const int height = 30;
  std::vector<uint32_t> under(width * height);
  for (int i = 0; i < width * height; ++i)
    under[i] = Pixel(i % 256, 255 - i % 200, 77, i % 3 ? 255 : 60);
  const int spriteWidth = 17;
  const int spriteHeight = 11;
  std::vector<uint32_t> sprite = Sprite(spriteWidth, spriteHeight);
  InkRuns runs = InkRuns::Of(sprite.data(), spriteWidth, spriteHeight, spriteWidth);
  struct Case {
    const char* what;
    int left, top;
    SoftwareDraw::Clip clip;
    int sourceLeft, sourceTop, sourceWidth, sourceHeight;
  };
  const SoftwareDraw::Clip all{0, 0, width, height};
  // The position is where the source part's top left corner lands. At -20 a sprite 17 wide ends at
  // column -4, so that case must leave the picture as it was.
  const Case cases[] = {
      {"inside", 5, 6, all, 0, 0, spriteWidth, spriteHeight},
      {"off the left", -6, 4, all, 0, 0, spriteWidth, spriteHeight},
      {"off the top", 8, -5, all, 0, 0, spriteWidth, spriteHeight},
      {"off the right", 30, 9, all, 0, 0, spriteWidth, spriteHeight},
      {"off the bottom", 2, 25, all, 0, 0, spriteWidth, spriteHeight},
      {"past a corner", 33, -8, all, 0, 0, spriteWidth, spriteHeight},
      {"wholly outside", -20, 3, all, 0, 0, spriteWidth, spriteHeight},
      {"cut by a clip on every side", 10, 8, {13, 10, 9, 5}, 0, 0, spriteWidth, spriteHeight},
      {"a clip reaching past the picture",
       28,
       22,
       {20, 15, 100, 100},
       0,
       0,
       spriteWidth,
       spriteHeight},
      {"a part of the sprite (a bar half full)", 4, 4, all, 2, 3, 9, 6},
      {"a part reaching past the sprite", 4, 4, all, 10, 5, 20, 20},
  };
  // Covers no tint, a tint of colour only, one of alpha only, and one of both that is nearly
  // clear.
  const uint32_t tints[] = {0xffffffffu, Pixel(250, 100, 20, 255), Pixel(255, 255, 255, 140),
                            Pixel(60, 200, 255, 30)};
  for (const Case& c : cases) {
    for (uint32_t tint : tints) {
      // By SdlBlend the flag changes the result only for the untinted copy, so the tinted ones
      // must come out the same under both settings.
      for (bool exact : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + ", tint " + std::to_string(tint) +
                     (exact ? ", exact" : ""));
        SoftwareDraw::Sheet sheet;
        sheet.picture = {sprite.data(), spriteWidth, spriteHeight, spriteWidth};
        sheet.sourceLeft = c.sourceLeft;
        sheet.sourceTop = c.sourceTop;
        sheet.sourceWidth = c.sourceWidth;
        sheet.sourceHeight = c.sourceHeight;
        sheet.left = c.left;
        sheet.top = c.top;
        sheet.tint = tint;
        sheet.exact = exact;
        std::vector<uint32_t> expected = Expected(under, width, height, c.clip, sheet);
        // The runs are only a faster way through the same pixels, so both ways are held to one
        // expected picture. The casts give the list's two entries a common type, which a plain
        // nullptr would not.
        for (const InkRuns* through :
             {static_cast<const InkRuns*>(&runs), static_cast<const InkRuns*>(nullptr)}) {
          sheet.runs = through;
          std::vector<uint32_t> drawn = under;
          SoftwareDraw::Copied({drawn.data(), width, height, width}, c.clip, sheet);
          EXPECT_EQ(Differences(drawn, expected, width), "")
              << (through ? "through the runs" : "blended whole");
        }
      }
    }
  }
}

TEST(SoftwareDrawCopied, AOnePixelSpriteCopiesItsPixelAtEveryEdge) {
  uint32_t one = Pixel(200, 100, 50, 128);
  InkRuns runs = InkRuns::Of(&one, 1, 1, 1);
  // The four corners of a picture 4 wide and 3 high, then one column outside it on either side.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{0, 2}, std::pair{3, 2},
                      std::pair{-1, 1}, std::pair{4, 1}}) {
    std::vector<uint32_t> drawn(4 * 3, Pixel(0, 0, 255, 255));
    SoftwareDraw::Sheet sheet;
    sheet.picture = {&one, 1, 1, 1};
    sheet.runs = &runs;
    sheet.sourceWidth = sheet.sourceHeight = 1;
    sheet.left = x;
    sheet.top = y;
    // This has to come before the copy, which draws over the background it is worked out from.
    std::vector<uint32_t> expected = Expected(drawn, 4, 3, {0, 0, 4, 3}, sheet);
    SoftwareDraw::Copied({drawn.data(), 4, 3, 4}, {0, 0, 4, 3}, sheet);
    EXPECT_EQ(drawn, expected) << x << ", " << y;
    // Of the 12 pixels one changes when the sprite lands inside. Each y here is within the
    // picture, so x alone decides.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), Pixel(0, 0, 255, 255)),
              x >= 0 && x < 4 ? 11 : 12);
  }
}

// A ring of soft edges, a transparent middle and an opaque band, of a size no half divides.
std::vector<uint32_t> Ring(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Measures from the pixel's centre, as a fraction of the size. In a ring 41 wide, column 20
      // gives 20.5 / 41 - 0.5 = 0, exactly the middle.
      double dx = (x + 0.5) / width - 0.5;
      double dy = (y + 0.5) / height - 0.5;
      double r = std::sqrt(dx * dx + dy * dy);
      // From the outside in: clear beyond 0.5, a soft edge of 120 down to 0.46, opaque down to
      // 0.3, a soft edge of 60 down to 0.28, then clear.
      uint32_t alpha = r > 0.5 ? 0 : r > 0.46 ? 120 : r > 0.3 ? 255 : r > 0.28 ? 60 : 0;
      pixels[y * width + x] = Pixel(255, 128 + x, 40 + y, alpha);
    }
  }
  return pixels;
}

TEST(SoftwareDrawFan, AnUprightFanCopiedThroughRunsShowsWhatSamplingEachPixelShows) {
  const int width = 41;
  const int height = 37;
  std::vector<uint32_t> ring = Ring(width, height);
  InkRuns runs = InkRuns::Of(ring.data(), width, height, width);
  // The angles fall on the quarters and the half, just past the half, and just short of the full
  // turn, where the shape of the fan changes.
  for (float sweep : {5.0f, 45.0f, 90.0f, 135.0f, 180.0f, 181.0f, 270.0f, 300.5f, 359.5f, 360.0f}) {
    for (bool clockwise : {true, false}) {
      SCOPED_TRACE(std::to_string(sweep) + (clockwise ? " clockwise" : " anticlockwise"));
      SoftwareDraw::Copy copy;
      copy.left = 6;
      copy.top = 3;
      copy.width = width;
      copy.height = height;
      // The pivot is the middle of the copy: 6 + 20.5 = 26.5 across, which is the centre of pixel
      // column 26.
      copy.pivotX = copy.left + width / 2.0f;
      copy.pivotY = copy.top + height / 2.0f;
      copy.sourceWidth = width;
      copy.sourceHeight = height;
      copy.fan = true;
      copy.sweep = sweep;
      copy.clockwise = clockwise;
      copy.exact = true;
      copy.tint = Pixel(255, 200, 100, 255);
      std::vector<uint32_t> sampled(60 * 50, Pixel(0, 0, 0, 255));
      std::vector<uint32_t> copied = sampled;
      SoftwareDraw::Pixels source{ring.data(), width, height, width};
      SoftwareDraw::Draw({sampled.data(), 60, 50, 60}, {0, 0, 60, 50}, source, copy);
      // Set only after the first drawing, so that one samples each pixel and the next goes through
      // the runs with everything else equal.
      copy.runs = &runs;
      SoftwareDraw::Draw({copied.data(), 60, 50, 60}, {0, 0, 60, 50}, source, copy);
      EXPECT_EQ(Differences(copied, sampled, 60), "");
      // Two blank pictures would also agree, so this makes sure that even the 5 degree fan drew
      // something.
      EXPECT_NE(copied, std::vector<uint32_t>(60 * 50, Pixel(0, 0, 0, 255)));
    }
  }
}

// A turned arm drawn straight the first time and pasted from its kept picture the second
// comes out the same, tinted or not, wherever it stands between whole pixels.
TEST(TurnedCache, AKeptTurnedPictureCopiesAsTheStraightDrawing) {
  const int width = 17;
  const int height = 11;
  std::vector<uint32_t> sprite = Sprite(width, height);
  SoftwareDraw::Pixels source{sprite.data(), width, height, width};
  for (float degrees : {17.0f, -93.5f, 180.0f}) {
    for (uint32_t tint : {0xffffffffu, Pixel(255, 90, 90, 200)}) {
      SCOPED_TRACE(std::to_string(degrees) + " degrees, tint " + std::to_string(tint));
      // A fresh cache for each case, as the first Get below must meet a picture it has not been
      // asked for before.
      engine::TurnedCache cache;
      SoftwareDraw::Copy copy;
      copy.left = 10.25f;
      copy.top = 12.5f;
      copy.width = width;
      copy.height = height;
      copy.pivotX = 14.0f;
      copy.pivotY = 15.75f;
      copy.degrees = degrees;
      copy.sourceWidth = width;
      copy.sourceHeight = height;
      copy.tint = tint;
      std::vector<uint32_t> straight(40 * 40, Pixel(30, 60, 90, 255));
      std::vector<uint32_t> pasted = straight;
      // A null result tells the caller to draw the copy itself. The second Get, with the same
      // source and copy, has to return the kept picture.
      ASSERT_EQ(cache.Get(&sprite, source, copy), nullptr) << "drawn straight the first time";
      SoftwareDraw::Draw({straight.data(), 40, 40, 40}, {0, 0, 40, 40}, source, copy);
      const engine::TurnedCache::Picture* kept = cache.Get(&sprite, source, copy);
      ASSERT_NE(kept, nullptr) << "kept the second";
      SoftwareDraw::Sheet sheet;
      // Pixels also describes drawing targets and so holds a writable pointer, hence the cast on
      // the cache's const picture.
      sheet.picture = {const_cast<uint32_t*>(kept->pixels.data()), kept->width, kept->height,
                       kept->width};
      sheet.runs = &kept->runs;
      sheet.sourceWidth = kept->width;
      sheet.sourceHeight = kept->height;
      // The kept offsets count from the whole pixel under the copy's corner, 10 for 10.25 and 12
      // for 12.5. The remaining quarter and half pixel have to be in the kept picture already, as
      // a sheet is placed on whole pixels.
      sheet.left = 10 + kept->left;
      sheet.top = 12 + kept->top;
      // The tint goes on at pasting, so the kept picture must hold the sprite's own colours; with
      // the tint already in it, it would be applied twice.
      sheet.tint = tint;
      SoftwareDraw::Copied({pasted.data(), 40, 40, 40}, {0, 0, 40, 40}, sheet);
      EXPECT_EQ(Differences(pasted, straight, 40), "");
      EXPECT_EQ(cache.Pictures(), 1u);
      // Not drawn for two frames, it goes.
      cache.EndFrame();
      // The call before this one closes the frame that used the picture; this one and the next
      // close the two frames without it.
      cache.EndFrame();
      cache.EndFrame();
      EXPECT_EQ(cache.Pictures(), 0u);
    }
  }
}

}  // namespace
}  // namespace window_test
