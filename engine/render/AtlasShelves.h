#pragma once

#include <vector>

namespace engine {

// Places rectangles in one page of a texture atlas, in rows (shelves) from the top, and takes
// them back: a freed place serves a later rectangle that fits it, and shelves freed at the
// bottom give their height back. Pictures come and go with rooms and windows, so a page is
// used again rather than filled once.
class AtlasShelves {
 public:
  AtlasShelves(int width, int height);

  // A place for `width` x `height`; false when the page has no room for it.
  bool Take(int width, int height, int& x, int& y);
  // Gives back what Take answered for that size.
  void Give(int x, int y, int width, int height);
  // Nothing placed.
  bool Empty() const { return placed_ == 0; }
  // The height the shelves take from the top.
  int Used() const { return bottom_; }

 private:
  struct Span {
    int start;
    int end;
  };
  struct Shelf {
    int top = 0;
    int height = 0;
    int placed = 0;
    std::vector<Span> free;  // left to right, never touching
  };

  static bool TakeFrom(Shelf& shelf, int width, int& x);

  int width_;
  int height_;
  int bottom_ = 0;
  int placed_ = 0;
  std::vector<Shelf> shelves_;  // top to bottom
};

}  // namespace engine
