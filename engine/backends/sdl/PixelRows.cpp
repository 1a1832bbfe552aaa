#include "engine/backends/sdl/PixelRows.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The arithmetic of four pixels is a handful of vector operations: it belongs in the loops
// (always inlined).

// Four pixels, and the same bits seen as eight 16-bit lanes for multiplying two channels of a
// pixel at once (GCC and Clang vector extensions: SSE2 on a desktop, plain code elsewhere).
typedef uint32_t Quad __attribute__((vector_size(16)));
typedef uint16_t Lanes __attribute__((vector_size(16)));

constexpr uint32_t kLanes = 0x00ff00ffu;
constexpr uint32_t kAlpha = 0xff000000u;
constexpr int kWidth = 4;

[[gnu::always_inline]] inline Quad Load(const uint32_t* pixels) {
  Quad quad;
  std::memcpy(&quad, pixels, sizeof quad);
  return quad;
}

[[gnu::always_inline]] inline void Store(uint32_t* pixels, Quad quad) {
  std::memcpy(pixels, &quad, sizeof quad);
}

[[gnu::always_inline]] inline Quad Spread(uint32_t pixel) {
  return Quad{pixel, pixel, pixel, pixel};
}

// Lane by lane products of two channels at a time: each lane below 256 times below 256.
[[gnu::always_inline]] inline Quad Times(Quad a, Quad b) {
  return reinterpret_cast<Quad>(reinterpret_cast<Lanes>(a) * reinterpret_cast<Lanes>(b));
}

// Each 16-bit lane of 0..65025 divided by 255, rounded down.
[[gnu::always_inline]] inline Quad Divide255(Quad x) {
  Quad plusOne = x + 0x00010001u;
  return ((plusOne + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// Each 16-bit lane divided by 256, rounded down.
[[gnu::always_inline]] inline Quad Divide256(Quad x) {
  return (x >> 8) & kLanes;
}

[[gnu::always_inline]] inline Quad Modulate(Quad pixels, Quad tint) {
  Quad low = Divide255(Times(pixels & kLanes, tint & kLanes));
  Quad high = Divide255(Times((pixels >> 8) & kLanes, (tint >> 8) & kLanes));
  return low | (high << 8);
}

// The weights of a blend: the source's alpha, and what is left of 255, in both lanes.
struct Weights {
  Quad over, under;
};

[[gnu::always_inline]] inline Weights WeightsOf(Quad pixels) {
  Quad alpha = pixels >> 24;
  Quad over = alpha | (alpha << 16);
  return {over, kLanes - over};
}

// The source's colour with its alpha taken as 255: alpha blends as a colour would.
[[gnu::always_inline]] inline Quad Opaque(Quad pixels) {
  return pixels | kAlpha;
}

// source * alpha + under * (255 - alpha), each term divided by `Divide`, every lane alike.
template <Quad (*Divide)(Quad)>
[[gnu::always_inline]] inline Quad Weighed(Quad under, Quad over) {
  Weights weights = WeightsOf(over);
  Quad source = Opaque(over);
  Quad low =
      Divide(Times(source & kLanes, weights.over)) + Divide(Times(under & kLanes, weights.under));
  Quad high = Divide(Times((source >> 8) & kLanes, weights.over)) +
              Divide(Times((under >> 8) & kLanes, weights.under));
  return low | (high << 8);
}

[[gnu::always_inline]] inline Quad ExactBlend(Quad under, Quad over) {
  return Weighed<Divide255>(under, over);
}

[[gnu::always_inline]] inline Quad QuickBlend(Quad under, Quad over) {
  Quad blended = Weighed<Divide256>(under, over);
  // Dividing by 256 would darken both ends: they are kept as they are.
  Quad alpha = over >> 24;
  Quad clear = reinterpret_cast<Quad>(alpha == 0);
  Quad solid = reinterpret_cast<Quad>(alpha == 255);
  return (blended & ~(clear | solid)) | (under & clear) | (over & solid);
}

// `count` pixels through `step(into's, from's)`, four at a time; the last few through a
// padded four, so every pixel goes through the same arithmetic.
template <typename Step>
void EachQuad(uint32_t* into, const uint32_t* from, int count, Step step) {
  int i = 0;
  for (; i + kWidth <= count; i += kWidth) {
    Store(into + i, step(Load(into + i), Load(from + i)));
  }
  // The last one to three, without reading or writing past them.
  int rest = count - i;
  if (rest <= 0) return;
  into += i;
  from += i;
  Quad under{into[0], rest > 1 ? into[1] : 0u, rest > 2 ? into[2] : 0u, 0u};
  Quad over{from[0], rest > 1 ? from[1] : 0u, rest > 2 ? from[2] : 0u, 0u};
  Quad out = step(under, over);
  into[0] = out[0];
  if (rest > 1) into[1] = out[1];
  if (rest > 2) into[2] = out[2];
}

// A stretch of one partly transparent colour blended by the rule SDL would take for it: the
// colour's share is the same for every pixel, worked out once.
void BlendOne(uint32_t* into, int count, uint32_t colour, uint32_t tint, bool exact) {
  Quad over = Spread(colour);
  if (tint != 0xffffffffu) over = Modulate(over, Spread(tint));
  Weights weights = WeightsOf(over);
  Quad source = Opaque(over);
  if (exact || tint != 0xffffffffu) {
    Quad lowShare = Divide255(Times(source & kLanes, weights.over));
    Quad highShare = Divide255(Times((source >> 8) & kLanes, weights.over));
    EachQuad(into, into, count, [=](Quad under, Quad) {
      Quad low = lowShare + Divide255(Times(under & kLanes, weights.under));
      Quad high = highShare + Divide255(Times((under >> 8) & kLanes, weights.under));
      return low | (high << 8);
    });
    return;
  }
  // Partly transparent: the quick rule's ends never come into it.
  Quad lowShare = Divide256(Times(source & kLanes, weights.over));
  Quad highShare = Divide256(Times((source >> 8) & kLanes, weights.over));
  EachQuad(into, into, count, [=](Quad under, Quad) {
    Quad low = lowShare + Divide256(Times(under & kLanes, weights.under));
    Quad high = highShare + Divide256(Times((under >> 8) & kLanes, weights.under));
    return low | (high << 8);
  });
}

// The rules SDL takes for a copy, each chosen once for a whole copy: how its pixels go over
// the target's, and how its fully opaque stretches do.
struct QuickRule {
  Quad Over(Quad under, Quad over) const { return QuickBlend(under, over); }
  void Solid(uint32_t* into, const uint32_t* from, int count) const {
    std::memcpy(into, from, static_cast<size_t>(count) * sizeof(uint32_t));
  }
};

struct ExactRule : QuickRule {
  Quad Over(Quad under, Quad over) const { return ExactBlend(under, over); }
};

struct TintedRule {
  Quad tints;
  bool solidTint;  // the tint fully opaque: opaque pixels stay opaque

  Quad Over(Quad under, Quad over) const { return ExactBlend(under, Modulate(over, tints)); }
  void Solid(uint32_t* into, const uint32_t* from, int count) const {
    if (solidTint) {
      EachQuad(into, from, count, [this](Quad, Quad over) { return Modulate(over, tints); });
    } else {
      EachQuad(into, from, count, [this](Quad under, Quad over) { return Over(under, over); });
    }
  }
};

template <typename Rule>
void RunsBy(const Rule& rule, uint32_t* into, const uint32_t* from, const InkRuns::Run* begin,
            const InkRuns::Run* end, int left, int right, uint32_t tint, bool exact) {
  for (const InkRuns::Run* run = begin; run != end && run->start < right; ++run) {
    int start = std::max(left, static_cast<int>(run->start));
    int count = std::min(right, static_cast<int>(run->end)) - start;
    if (count <= 0) continue;
    switch (run->kind) {
      case InkRuns::kOpaque:
        rule.Solid(into + start, from + start, count);
        break;
      case InkRuns::kFlat:
        BlendOne(into + start, count, from[start], tint, exact);
        break;
      default:
        EachQuad(into + start, from + start, count,
                 [&rule](Quad under, Quad over) { return rule.Over(under, over); });
        break;
    }
  }
}

}  // namespace

void PixelRows::Copy(uint32_t* into, const uint32_t* from, int count, uint32_t tint, bool exact) {
  InkRuns::Run whole{0, static_cast<uint16_t>(std::min(count, InkRuns::kMaxWidth)),
                     InkRuns::kBlended};
  for (int done = 0; done < count; done += InkRuns::kMaxWidth) {
    CopyRuns(into + done, from + done, &whole, &whole + 1, 0, count - done, tint, exact);
  }
}

void PixelRows::CopyRuns(uint32_t* into, const uint32_t* from, const InkRuns::Run* begin,
                         const InkRuns::Run* end, int left, int right, uint32_t tint, bool exact) {
  if (tint != 0xffffffffu) {
    RunsBy(TintedRule{Spread(tint), tint >> 24 == 0xff}, into, from, begin, end, left, right, tint,
           exact);
  } else if (exact) {
    RunsBy(ExactRule{}, into, from, begin, end, left, right, tint, exact);
  } else {
    RunsBy(QuickRule{}, into, from, begin, end, left, right, tint, exact);
  }
}

void PixelRows::Fill(uint32_t* into, int count, uint32_t colour) {
  std::fill(into, into + count, colour);
}

void PixelRows::BlendFill(uint32_t* into, int count, uint32_t colour) {
  // The colour's share is the same for every pixel: worked out once.
  Quad over = Spread(colour);
  Weights weights = WeightsOf(over);
  Quad source = Opaque(over);
  Quad lowShare = Divide255(Times(source & kLanes, weights.over));
  Quad highShare = Divide255(Times((source >> 8) & kLanes, weights.over));
  EachQuad(into, into, count, [=](Quad under, Quad) {
    Quad low = lowShare + Divide255(Times(under & kLanes, weights.under));
    Quad high = highShare + Divide255(Times((under >> 8) & kLanes, weights.under));
    return low | (high << 8);
  });
}

}  // namespace engine
