#include "engine/render/AtlasShelves.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// Shelf heights go up in these steps, so that pictures of nearly the same height share one.
constexpr int kHeightStep = 8;
// A shelf this much taller than a rectangle (and a step) still takes it; a taller one would
// waste most of its height.
constexpr int kSpareNumerator = 3;
constexpr int kSpareDenominator = 2;

}  // namespace

AtlasShelves::AtlasShelves(int width, int height) : width_(width), height_(height) {}

bool AtlasShelves::TakeFrom(Shelf& shelf, int width, int& x) {
  for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
    if (span->end - span->start < width) continue;
    x = span->start;
    span->start += width;
    if (span->start == span->end) shelf.free.erase(span);
    ++shelf.placed;
    return true;
  }
  return false;
}

bool AtlasShelves::Take(int width, int height, int& x, int& y) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return false;
  // The lowest shelf that takes it without wasting most of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    bool fits = shelf.height >= height &&
                shelf.height <= height * kSpareNumerator / kSpareDenominator + kHeightStep;
    if (!fits || (best && best->height <= shelf.height)) continue;
    bool room = std::any_of(shelf.free.begin(), shelf.free.end(),
                            [width](const Span& span) { return span.end - span.start >= width; });
    if (room) best = &shelf;
  }
  if (!best) {
    int rounded = std::min(height_, (height + kHeightStep - 1) / kHeightStep * kHeightStep);
    if (bottom_ + rounded > height_) rounded = height_ - bottom_;
    if (rounded < height) return false;
    Shelf shelf;
    shelf.top = bottom_;
    shelf.height = rounded;
    shelf.free.push_back({0, width_});
    bottom_ += rounded;
    shelves_.push_back(std::move(shelf));
    best = &shelves_.back();
  }
  TakeFrom(*best, width, x);
  y = best->top;
  ++placed_;
  return true;
}

void AtlasShelves::Give(int x, int y, int width, int /*height*/) {
  auto shelf =
      std::find_if(shelves_.begin(), shelves_.end(), [y](const Shelf& s) { return s.top == y; });
  if (shelf == shelves_.end() || width <= 0) return;
  std::vector<Span>& free = shelf->free;
  auto after = std::lower_bound(free.begin(), free.end(), x,
                                [](const Span& span, int at) { return span.start < at; });
  Span span{x, x + width};
  // Joined with the free spans it touches.
  if (after != free.end() && after->start == span.end) {
    span.end = after->end;
    after = free.erase(after);
  }
  if (after != free.begin() && std::prev(after)->end == span.start) {
    std::prev(after)->end = span.end;
  } else {
    free.insert(after, span);
  }
  --shelf->placed;
  --placed_;
  // Empty shelves at the bottom give their height back.
  while (!shelves_.empty() && shelves_.back().placed == 0) {
    bottom_ = shelves_.back().top;
    shelves_.pop_back();
  }
}

}  // namespace engine
