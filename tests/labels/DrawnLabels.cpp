/*
 * Finds where labels really land by painting and reading back. The scene tree is walked once,
 * hiding images and giving each wanted label a colour that encodes its position in the result
 * list; the captured picture is then scanned, and each pixel that decodes widens the box of its
 * label. The objects' own colours are only borrowed and go back right after the capture. The
 * resulting boxes, in design units, are what the fault check compares with the screen's edges and
 * with each other.
 */
#include "DrawnLabels.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"

namespace labels_test {

namespace {

// A label's own colour: its number in red and green, a check of them in blue, so that a pixel
// where two labels' edges blend into each other names neither.
constexpr int kFirst = 64;
// 64 + 191 = 255, so red and green each just fit a byte, giving 192 * 192 = 36864 different
// labels.
constexpr int kSpan = 192;

// Lies between 208 and 255. For r = 64, g = 64 the sum is 1280, the remainder 32 and the check
// 223; one step of red makes it 216.
uint8_t Check(int r, int g) {
  return static_cast<uint8_t>(255 - (r * 7 + g * 13) % 48);
}

// Index 200 gives red 64 + 8 = 72 and green 64 + 1 = 65.
engine::Color ColourOf(size_t index) {
  int r = kFirst + static_cast<int>(index % kSpan);
  int g = kFirst + static_cast<int>(index / kSpan);
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), Check(r, g), 255};
}

// The reverse of ColourOf. The lower bounds are tested first, as a negative difference would turn
// into a huge index. `index` may be written even when the answer is false, so use it only on true.
bool IndexOf(engine::Color pixel, size_t count, size_t& index) {
  if (pixel.r < kFirst || pixel.g < kFirst || pixel.b != Check(pixel.r, pixel.g)) return false;
  index = static_cast<size_t>(pixel.r - kFirst) + static_cast<size_t>(pixel.g - kFirst) * kSpan;
  return index < count;
}

// The search begins at the parent: a list's own label does not count as scrolling in it.
bool InList(const engine::Node& node) {
  for (const engine::Node* up = node.Parent(); up; up = up->Parent()) {
    if (up->GetScrollList()) return true;
  }
  return false;
}

std::string Box(const engine::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "x %.0f..%.0f, y %.0f..%.0f", r.Left(), r.Right(), r.Top(),
                r.Bottom());
  return text;
}

}  // namespace

// Reads the label's text at the time of the call, so the node must still exist and still have its
// label.
std::string DrawnLabel::Describe() const {
  return node->PathName() + " \"" + node->GetLabel()->DisplayText() + "\"";
}

std::vector<DrawnLabel> DrawLabels(engine::Engine& engine, engine::SdlCanvas& canvas,
                                   const std::function<bool(const engine::Node&)>& inView) {
  engine.SyncVisuals();
  std::vector<DrawnLabel> found;
  // Every colour changed below is noted here first, with a plain pointer to its owner, so no
  // object may go away before the colours are put back.
  std::vector<std::pair<engine::Image*, engine::Color>> images;
  std::vector<std::pair<engine::Label*, engine::Color>> labels;
  std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
    if (engine::Image* image = node.GetImage()) {
      images.emplace_back(image, image->color);
      image->color.a = 0;
    }
    if (engine::Label* label = node.GetLabel()) {
      labels.emplace_back(label, label->color);
      bool shown = node.ActiveInHierarchy() && label->color.a > 0 &&
                   !label->DisplayText().empty() && inView(node);
      if (shown) {
        // One fading in or out (its clip sets its alpha as it is drawn) blends its ink with
        // what is behind: where it is found it is measured, but it may be found nowhere.
        bool fading = label->color.a < 255;
        // Taken before the entry is added, so the number in the colour equals the entry's place in
        // `found`.
        label->color = ColourOf(found.size());
        found.push_back({&node, {}, false, InList(node) || fading});
      } else {
        // A label left out must leave no ink, or it could cover that of a measured one.
        label->color.a = 0;
      }
    }
    for (const auto& child : node.Children())
      walk(*child);
  };
  for (engine::Scene* scene : engine.GetScenes())
    walk(scene->Root());
  canvas.DrawWhole(engine);
  engine::Picture picture = canvas.Capture();
  for (auto& [image, colour] : images)
    image->color = colour;
  for (auto& [label, colour] : labels)
    label->color = colour;

  // Each box starts inside out, so the first pixel found sets all four sides.
  std::vector<int> left(found.size(), picture.width), top(found.size(), picture.height);
  std::vector<int> right(found.size(), -1), bottom(found.size(), -1);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      size_t index = 0;
      if (!IndexOf(picture.At(x, y), found.size(), index)) continue;
      left[index] = std::min(left[index], x);
      // Right and bottom are one past the last pixel: ink in columns 10 to 19 gives 10..20, a
      // width of 10.
      right[index] = std::max(right[index], x + 1);
      top[index] = std::min(top[index], y);
      bottom[index] = std::max(bottom[index], y + 1);
    }
  }
  engine::Letterbox box = canvas.Box();
  for (size_t i = 0; i < found.size(); ++i) {
    // Still -1 means no pixel named this label: it keeps its empty box and stays marked as not
    // drawn.
    if (right[i] < 0) continue;
    engine::Vec2 a = box.ToDesign({static_cast<float>(left[i]), static_cast<float>(top[i])});
    engine::Vec2 b = box.ToDesign({static_cast<float>(right[i]), static_cast<float>(bottom[i])});
    // A rect is made of its centre and size: corners (10, 20) and (30, 60) give centre (20, 40)
    // and size (20, 40).
    found[i].ink = {{(a.x + b.x) / 2, (a.y + b.y) / 2}, {b.x - a.x, b.y - a.y}};
    found[i].drawn = true;
  }
  return found;
}

std::vector<std::string> PlaceFaults(const std::vector<DrawnLabel>& labels, float screenHeight) {
  std::vector<std::string> faults;
  // A pixel of ink in the screen's outermost row or column is a text the edge cuts off.
  constexpr float kEdge = 1;
  for (const DrawnLabel& label : labels) {
    if (!label.drawn) {
      if (!label.inList) faults.push_back(label.Describe() + " draws nowhere on the screen");
      continue;
    }
    const engine::Rect& r = label.ink;
    // At one pixel a unit, ink in column 0 has its left at 0 and ink in column 1079 its right at
    // 1080; both are faults.
    if (r.Left() < kEdge || r.Top() < kEdge || r.Right() > 1080 - kEdge ||
        r.Bottom() > screenHeight - kEdge) {
      faults.push_back(label.Describe() + " runs off the screen (" + Box(r) + ")");
    }
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    // Starting after i takes each pair once and never a label with itself.
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const DrawnLabel& a = labels[i];
      const DrawnLabel& b = labels[j];
      if (!a.drawn || !b.drawn) continue;
      // The comparisons are strict, so boxes that only touch, one ending at 100 where the other
      // begins, do not overlap.
      bool overlap = a.ink.Left() < b.ink.Right() && b.ink.Left() < a.ink.Right() &&
                     a.ink.Top() < b.ink.Bottom() && b.ink.Top() < a.ink.Bottom();
      if (overlap) {
        faults.push_back(a.Describe() + " (" + Box(a.ink) + ") overlaps " + b.Describe() + " (" +
                         Box(b.ink) + ")");
      }
    }
  }
  return faults;
}

}  // namespace labels_test
