#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A rectangle of whole pixels on the screen, right and bottom edges excluded.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  bool Overlaps(const PixelBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  PixelBox United(const PixelBox& o) const;
};

// Which of a frame's draws come from a picture composed once (the still layer) rather than
// being drawn again: what has looked the same for a few frames (a room's floor, walls and
// machines, belts at rest, labels that keep their text) and lies under nothing that moves.
// Whatever changes is drawn over the layer each frame; the layer is composed again only where
// something joined or left it. The screen comes out exactly as drawing everything in order
// would: a still draw never lies over a moving one, and the layer keeps the order of its own.
class StillLayer {
 public:
  // One draw of the frame, back to front.
  struct Draw {
    const void* key = nullptr;  // what it is from frame to frame (its object, and what of it)
    uint64_t look = 0;          // everything that decides its pixels
    PixelBox box;               // where its pixels may fall
    bool mayStay = false;       // false: drawn every frame (inside a clip, drawn by SDL alone)
  };
  // What the layer needs this frame: a draw comes from the layer when `still[i]`; the layer is
  // composed again inside each of `recompose` (from its backdrop up, with the still draws that
  // reach in) before it is copied.
  // When too little of the frame stays (a busy room, where belts and robots move under almost
  // everything) the layer is not used at all (`use` false, nothing still): its pixels would
  // cost a whole screen of memory for nothing.
  struct Plan {
    bool use = false;
    std::vector<bool> still;
    std::vector<PixelBox> recompose;
  };

  // `screen` is the whole picture; a different one from the last frame's (or `fresh`, when the
  // layer's pixels are new) composes the layer whole.
  void Make(const std::vector<Draw>& draws, const PixelBox& screen, bool fresh, Plan& plan);
  // The layer holds nothing: the next frame composes it whole.
  void Forget();

 private:
  struct Seen {
    uint64_t look = 0;
    int sameFrames = 0;
    uint64_t frame = 0;
  };
  struct Held {
    const void* key;
    uint64_t look;
    PixelBox box;
  };

  std::unordered_map<const void*, Seen> seen_;
  std::vector<Held> held_;  // in the layer, back to front
  PixelBox screen_;
  bool whole_ = false;  // held_ describes the layer's pixels
  uint64_t frame_ = 0;
};

}  // namespace engine
