#pragma once

namespace engine {

class Node;

enum class ScrollDirection { kVertical, kHorizontal };

// A scrolling list: the object is the viewport, its first child holds the entries, which are
// laid out in sibling order (rows for a vertical list, columns for a horizontal one, `columns`
// entries side by side) and clipped to the viewport.
struct ScrollList {
  ScrollDirection direction = ScrollDirection::kVertical;
  float spacing = 0;
  float padding = 0;
  int columns = 1;
  float offset = 0;

  void ResetScroll() { offset = 0; }
};

}  // namespace engine
