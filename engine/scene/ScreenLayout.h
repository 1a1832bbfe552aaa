#pragma once

namespace engine {

class Node;

// Which edge of the screen an object keeps its distance to when the screen is taller than
// 9:16. The design is 1080 wide; its height follows the screen's shape from 1920 (9:16) to
// 2520 (9:21), and the room the taller screen adds is shared out by anchors: an object
// anchored to the top stays where content puts it, one anchored to the middle moves down by
// half the added height, one anchored to the bottom by all of it. Whatever is below an
// anchored object moves with it, unless it has an anchor of its own.
enum class ScreenAnchor : unsigned char { kNone, kTop, kMiddle, kBottom };

// The screen's height in design units and where it puts anchored objects.
class ScreenLayout {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kShortest = 1920;
  static constexpr float kTallest = 2520;

  // The design height of a screen of this shape: 1080 across, as tall as the screen's shape
  // makes it, within 1920 and 2520 (outside them the picture is letterboxed).
  static float HeightFor(float width, float height);

  float Height() const { return height_; }
  // True when the height changed.
  bool SetHeight(float height);
  // How far down an object so anchored is moved at this height.
  float Shift(ScreenAnchor anchor) const;
  // Moves `node` and the objects below it to where their anchors put them at this height. An
  // anchored object's ancestors are taken as unscaled: its shift is in screen units.
  void Place(Node& node) const;

 private:
  void Place(Node& node, float inherited) const;

  float height_ = kShortest;
};

}  // namespace engine
