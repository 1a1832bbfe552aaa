#include "engine/render/StillLayer.h"

#include <algorithm>

namespace engine {

namespace {

// Frames a draw must look the same before it joins the layer: what changes now and then (a
// stock count) is not composed again at every change.
constexpr int kSettledFrames = 8;
// Squares of the screen, in pixels, in which moving draws are noted.
constexpr int kCell = 32;
// Past this many separate places to compose again, one box around them all serves.
constexpr size_t kMostBoxes = 8;
// The layer is used while this many draws, and this share of them, stay.
constexpr size_t kFewestStill = 32;
constexpr size_t kStillShareIn = 4;  // one in four

// Where moving draws have been put down so far this frame, by squares of the screen.
class Moving {
 public:
  explicit Moving(const PixelBox& screen)
      : columns_(std::max(1, (screen.right + kCell - 1) / kCell)),
        rows_(std::max(1, (screen.bottom + kCell - 1) / kCell)),
        cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0) {}

  void Mark(const PixelBox& box) { Visit(box, true); }
  bool Overlaps(const PixelBox& box) { return Visit(box, false); }

 private:
  bool Visit(const PixelBox& box, bool mark) {
    int left = std::clamp(box.left / kCell, 0, columns_ - 1);
    int right = std::clamp((box.right - 1) / kCell, 0, columns_ - 1);
    int top = std::clamp(box.top / kCell, 0, rows_ - 1);
    int bottom = std::clamp((box.bottom - 1) / kCell, 0, rows_ - 1);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        uint8_t& cell = cells_[static_cast<size_t>(y) * static_cast<size_t>(columns_) + x];
        if (mark) {
          cell = 1;
        } else if (cell) {
          return true;
        }
      }
    }
    return false;
  }

  int columns_;
  int rows_;
  std::vector<uint8_t> cells_;
};

void AddBox(std::vector<PixelBox>& boxes, PixelBox box) {
  if (box.Empty()) return;
  // Boxes that touch become one, so no pixel is composed twice.
  for (size_t i = 0; i < boxes.size();) {
    if (boxes[i].Overlaps(box)) {
      box = box.United(boxes[i]);
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  boxes.push_back(box);
}

}  // namespace

PixelBox PixelBox::United(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
          std::max(bottom, o.bottom)};
}

void StillLayer::Forget() {
  held_.clear();
  whole_ = false;
}

void StillLayer::Make(const std::vector<Draw>& draws, const PixelBox& screen, bool fresh,
                      Plan& plan) {
  ++frame_;
  plan.still.assign(draws.size(), false);
  plan.recompose.clear();
  // How long each draw has looked the same.
  for (const Draw& draw : draws) {
    Seen& seen = seen_[draw.key];
    seen.sameFrames = seen.frame + 1 == frame_ && seen.look == draw.look ? seen.sameFrames + 1 : 0;
    seen.look = draw.look;
    seen.frame = frame_;
  }
  if (seen_.size() > 2 * draws.size() + 64) {
    for (auto it = seen_.begin(); it != seen_.end();)
      it = it->second.frame == frame_ ? std::next(it) : seen_.erase(it);
  }
  // Still: settled, and over nothing that moves.
  Moving moving(screen);
  std::vector<Held> held;
  for (size_t i = 0; i < draws.size(); ++i) {
    const Draw& draw = draws[i];
    bool still =
        draw.mayStay && seen_[draw.key].sameFrames >= kSettledFrames && !moving.Overlaps(draw.box);
    plan.still[i] = still;
    if (still) {
      held.push_back({draw.key, draw.look, draw.box});
    } else {
      moving.Mark(draw.box);
    }
  }
  plan.use = held.size() >= kFewestStill && held.size() * kStillShareIn >= draws.size();
  if (!plan.use) {
    plan.still.assign(draws.size(), false);
    Forget();
    return;
  }
  bool sameScreen = screen.left == screen_.left && screen.top == screen_.top &&
                    screen.right == screen_.right && screen.bottom == screen_.bottom;
  if (fresh || !whole_ || !sameScreen) {
    plan.recompose.push_back(screen);
  } else {
    // Where the layer is to change: what left it or joined it. Both lists keep the frame's
    // order, so a walk side by side finds them.
    size_t a = 0;
    size_t b = 0;
    while (a < held_.size() || b < held.size()) {
      if (a < held_.size() && b < held.size() && held_[a].key == held[b].key &&
          held_[a].look == held[b].look) {
        ++a;
        ++b;
        continue;
      }
      // One of them is not in the other from here: look ahead for it.
      auto inNew = b < held.size()
                       ? std::find_if(held.begin() + static_cast<std::ptrdiff_t>(b), held.end(),
                                      [&](const Held& h) {
                                        return a < held_.size() && h.key == held_[a].key &&
                                               h.look == held_[a].look;
                                      })
                       : held.end();
      if (a < held_.size() && inNew == held.end()) {
        AddBox(plan.recompose, held_[a++].box);  // left the layer
      } else {
        AddBox(plan.recompose, held[b++].box);  // joined it
      }
    }
    if (plan.recompose.size() > kMostBoxes) {
      PixelBox all;
      for (const PixelBox& box : plan.recompose)
        all = all.United(box);
      plan.recompose.assign(1, all);
    }
  }
  held_ = std::move(held);
  screen_ = screen;
  whole_ = true;
}

}  // namespace engine
