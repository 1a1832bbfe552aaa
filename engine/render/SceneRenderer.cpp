#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// How much a button that cannot be pressed darkens its picture.
constexpr int kDisabledShade = 200;

Color Dimmed(Color color) {
  auto shade = [](uint8_t channel) { return static_cast<uint8_t>(channel * kDisabledShade / 255); };
  return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

// What a frame hands to the renderer, in order, so that the part hidden under a covering image
// can be left out before anything is drawn.
struct Command {
  enum class Kind { kImage, kText, kPushClip, kPopClip };
  Kind kind = Kind::kImage;
  int clipDepth = 0;  // clips around it
  // The object growing or shrinking that it belongs to (its first command), or -1.
  int motion = -1;
  const Node* node = nullptr;
  ImageDraw image;
  TextDraw text;
  Rect clip;
};

// The objects that playing clips grow or shrink, gathered while their animated objects' trees
// are walked.
thread_local std::vector<Animator::ScaleMotion> motions;

// How much larger than now the object gets in the clips that scale it.
Vec2 MotionOf(const Node& node, Vec2 motion) {
  for (const Animator::ScaleMotion& moving : motions) {
    if (moving.node != &node) continue;
    Vec2 scale = node.Scale();
    auto ratio = [](float peak, float now) {
      return std::isnan(peak) || !(std::fabs(now) > 1e-4f) ? 1.0f : peak / now;
    };
    return {motion.x * ratio(moving.peak.x, scale.x), motion.y * ratio(moving.peak.y, scale.y)};
  }
  return motion;
}

// Where the walk is: the clips around it, how much larger than now it gets in a motion, and
// the first command of the outermost object in motion (-1 when none is).
struct Around {
  int clipDepth = 0;
  Vec2 motion{1, 1};
  int motionGroup = -1;
};

// The objects in motion that waited for their pictures last frame (compared, never followed):
// one whose motion has ended meanwhile still waits until they are there.
thread_local std::vector<const Node*> waitedLastFrame;
// The object that starts each motion group, by its first command.
thread_local std::vector<std::pair<int, const Node*>> groupObjects;

void Collect(const Node& node, Around around, std::vector<Command>& commands) {
  if (!node.ActiveSelf()) return;
  size_t motionsBefore = motions.size();
  if (const Animator* animator = node.GetAnimator(); animator && animator->IsPlaying())
    animator->ScaleMotions(motions);
  bool starts = false;
  if (!motions.empty()) {
    Vec2 motion = MotionOf(node, around.motion);
    starts = motion.x != around.motion.x || motion.y != around.motion.y;
    around.motion = motion;
  }
  if (!starts && around.motionGroup < 0 && !waitedLastFrame.empty()) {
    starts =
        std::find(waitedLastFrame.begin(), waitedLastFrame.end(), &node) != waitedLastFrame.end();
  }
  if (starts && around.motionGroup < 0) {
    around.motionGroup = static_cast<int>(commands.size());
    groupObjects.emplace_back(around.motionGroup, &node);
  }
  const int clipDepth = around.clipDepth;
  const Vec2 motion = around.motion;
  Rect rect = node.WorldRect();
  if (const Image* image = node.GetImage()) {
    Command command;
    command.clipDepth = clipDepth;
    command.motion = around.motionGroup;
    command.node = &node;
    ImageDraw& draw = command.image;
    draw.rect = rect;
    draw.rotation = node.WorldRotation();
    draw.sprite = image->sprite;
    const Button* button = node.GetButton();
    draw.color = button && !button->interactable ? Dimmed(image->color) : image->color;
    draw.fillMethod = image->fillMethod;
    draw.fillAmount = image->fillAmount;
    draw.fillClockwise = image->fillClockwise;
    draw.preserveAspect = image->preserveAspect;
    draw.motion = motion;
    if (draw.color.a > 0) commands.push_back(std::move(command));
  }
  if (const Label* label = node.GetLabel()) {
    Command command;
    command.kind = Command::Kind::kText;
    command.clipDepth = clipDepth;
    command.motion = around.motionGroup;
    command.node = &node;
    TextDraw& draw = command.text;
    draw.rect = rect;
    draw.text = label->DisplayText();
    draw.fontSize = label->fontSize * node.WorldScale().y;
    draw.color = label->color;
    draw.align = label->align;
    draw.valign = label->valign;
    draw.wrap = label->wrap;
    draw.bold = label->bold;
    draw.motion = motion.y;
    if (!draw.text.empty() && draw.color.a > 0) commands.push_back(std::move(command));
  }
  bool clips = node.GetScrollList() != nullptr;
  if (clips) {
    Command push;
    push.kind = Command::Kind::kPushClip;
    push.clipDepth = clipDepth;
    push.motion = around.motionGroup;
    push.clip = rect;
    commands.push_back(std::move(push));
  }
  Around inner = around;
  if (clips) ++inner.clipDepth;
  for (const auto& child : node.Children())
    Collect(*child, inner, commands);
  if (clips) {
    Command pop;
    pop.kind = Command::Kind::kPopClip;
    pop.clipDepth = clipDepth;
    pop.motion = around.motionGroup;
    commands.push_back(std::move(pop));
  }
  motions.resize(motionsBefore);
}

// The first command to hand over: the last image outside every clip that covers the picture.
size_t FirstShown(const std::vector<Command>& commands, Renderer& renderer) {
  for (size_t i = commands.size(); i-- > 0;) {
    const Command& command = commands[i];
    if (command.kind == Command::Kind::kImage && command.clipDepth == 0 &&
        renderer.Covers(command.image)) {
      return i;
    }
  }
  return 0;
}

void Hand(const Command& command, Renderer& renderer) {
  switch (command.kind) {
    case Command::Kind::kImage:
      renderer.DrawImage(command.image);
      break;
    case Command::Kind::kText:
      renderer.DrawText(command.text);
      break;
    case Command::Kind::kPushClip:
      renderer.PushClip(command.clip);
      break;
    case Command::Kind::kPopClip:
      renderer.PopClip();
      break;
  }
}

// Everything that decides a draw's pixels, folded into one number.
class Look {
 public:
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i)
      hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
  }
  void Add(const std::string& text) {
    Add(text.size());
    for (char c : text)
      Add(c);
  }
  // Field by field, as every draw's place and tint are folded.
  void Add(const Rect& rect) {
    Add(rect.center.x);
    Add(rect.center.y);
    Add(rect.size.x);
    Add(rect.size.y);
  }
  void Add(const Color& color) {
    Add(color.r);
    Add(color.g);
    Add(color.b);
    Add(color.a);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

uint64_t LookOf(const ImageDraw& d) {
  Look look;
  look.Add(d.rect);
  look.Add(d.rotation);
  look.Add(d.sprite.get());
  look.Add(d.color);
  look.Add(d.fillMethod);
  look.Add(d.fillAmount);
  look.Add(d.fillClockwise);
  look.Add(d.preserveAspect);
  look.Add(d.motion.x);
  look.Add(d.motion.y);
  return look.Value();
}

uint64_t LookOf(const TextDraw& d) {
  Look look;
  look.Add(d.rect);
  look.Add(d.text);
  look.Add(d.fontSize);
  look.Add(d.color);
  look.Add(d.align);
  look.Add(d.valign);
  look.Add(d.wrap);
  look.Add(d.bold);
  look.Add(d.motion);
  return look.Value();
}

bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

int64_t AreaOf(const PixelBox& box) {
  return box.Empty() ? 0 : int64_t{box.right - box.left} * int64_t{box.bottom - box.top};
}

// Draws hidden whole under an opaque picture drawn after them (a window's panel over the
// room) need not be drawn this frame (`hidden`, by shown draw); a big one partly under it (the
// room's background, the window's dim backdrop) is told where it need not reach (`holes`).
// Only what is drawn as the frame goes is left out: the still layer keeps what it holds.
struct Cover {
  std::vector<bool> hidden;
  std::vector<PixelBox> holes;
};

void FindHidden(const std::vector<const Command*>& shown, Cover& cover, Renderer& renderer) {
  struct Hider {
    size_t at;
    PixelBox box;
  };
  static thread_local std::vector<Hider> hiders;
  hiders.clear();
  cover.hidden.assign(shown.size(), false);
  cover.holes.assign(shown.size(), PixelBox{});
  const PixelBox onScreen = renderer.Screen();
  // The first draw has nothing under it (the room's background), and only what a hider
  // covers on the screen counts (a sheet parked below it hides nothing a player sees).
  for (size_t i = 1; i < shown.size(); ++i) {
    const Command& command = *shown[i];
    PixelBox box;
    if (command.kind != Command::Kind::kImage || command.clipDepth != 0 ||
        !renderer.Hides(command.image, box)) {
      continue;
    }
    box = {std::max(box.left, onScreen.left), std::max(box.top, onScreen.top),
           std::min(box.right, onScreen.right), std::min(box.bottom, onScreen.bottom)};
    if (!box.Empty()) hiders.push_back({i, box});
  }
  if (hiders.empty()) return;
  const int64_t screen = AreaOf(onScreen);
  // Nothing after the last hider is under one.
  for (size_t i = 0; i < hiders.back().at; ++i) {
    const Command& command = *shown[i];
    bool image = command.kind == Command::Kind::kImage;
    if (!image && command.kind != Command::Kind::kText) continue;
    PixelBox box;
    if (image) {
      renderer.BoxOf(command.image, box);
    } else {
      renderer.BoxOf(command.text, box);
    }
    PixelBox hole;
    for (const Hider& hider : hiders) {
      if (hider.at <= i) continue;
      if (Inside(box, hider.box)) {
        cover.hidden[i] = true;
        break;
      }
      // Only a big draw is worth cutting around what hides part of it.
      PixelBox part{std::max(box.left, hider.box.left), std::max(box.top, hider.box.top),
                    std::min(box.right, hider.box.right), std::min(box.bottom, hider.box.bottom)};
      if (image && AreaOf(box) * 4 >= screen && AreaOf(part) * 8 >= screen &&
          AreaOf(part) > AreaOf(hole)) {
        hole = part;
      }
    }
    if (!cover.hidden[i]) cover.holes[i] = hole;
  }
}

// A draw as the frame goes, or, hidden, its pictures kept as if it were drawn (the window
// closes over it).
void HandOver(const Command& command, const Cover& cover, size_t at, Renderer& renderer) {
  if (!cover.hidden.empty() && cover.hidden[at]) {
    if (command.kind == Command::Kind::kImage) renderer.Hidden(command.image);
    if (command.kind == Command::Kind::kText) renderer.Prepare(command.text);
    return;
  }
  if (!cover.holes.empty() && !cover.holes[at].Empty()) renderer.SkipInside(cover.holes[at]);
  Hand(command, renderer);
}

// The frame's draws with those that have not changed for a while taken from the still layer.
void DrawOverStill(StillLayer& still, const std::vector<const Command*>& shown, const Cover& cover,
                   Renderer& renderer) {
  static thread_local std::vector<StillLayer::Draw> draws;
  static thread_local std::vector<size_t> drawOf;  // each shown command's draw, or SIZE_MAX
  static thread_local StillLayer::Plan plan;
  draws.clear();
  drawOf.assign(shown.size(), SIZE_MAX);
  for (size_t i = 0; i < shown.size(); ++i) {
    const Command& command = *shown[i];
    StillLayer::Draw draw;
    if (command.kind == Command::Kind::kImage) {
      draw.key = command.node;
      draw.look = LookOf(command.image);
      draw.mayStay = renderer.BoxOf(command.image, draw.box);
    } else if (command.kind == Command::Kind::kText) {
      // An object's label is a draw of its own, beside its image.
      draw.key = reinterpret_cast<const char*>(command.node) + 1;
      draw.look = LookOf(command.text);
      draw.mayStay = renderer.BoxOf(command.text, draw.box);
    } else {
      continue;
    }
    // What a clip cuts is drawn every frame.
    draw.mayStay = draw.mayStay && command.clipDepth == 0 && command.motion < 0;
    drawOf[i] = draws.size();
    draws.push_back(draw);
  }
  still.Make(draws, renderer.Screen(), false, plan);
  bool made = false;
  if (plan.use && !renderer.StillPixels(made)) {
    plan.use = false;
    still.Forget();
  }
  if (!plan.use) {
    renderer.DropStill();
    for (size_t i = 0; i < shown.size(); ++i)
      HandOver(*shown[i], cover, i, renderer);
    return;
  }
  if (made) plan.recompose.assign(1, renderer.Screen());
  for (const PixelBox& box : plan.recompose) {
    renderer.BeginStill(box);
    for (size_t i = 0; i < shown.size(); ++i) {
      size_t d = drawOf[i];
      if (d != SIZE_MAX && plan.still[d] && draws[d].box.Overlaps(box)) Hand(*shown[i], renderer);
    }
    renderer.EndStill();
  }
  renderer.DrawStill();
  for (size_t i = 0; i < shown.size(); ++i) {
    size_t d = drawOf[i];
    if (d == SIZE_MAX || !plan.still[d]) {
      HandOver(*shown[i], cover, i, renderer);
    } else if (shown[i]->kind == Command::Kind::kImage) {
      renderer.KeepStill(shown[i]->image);
    }
  }
}

}  // namespace

void SceneRenderer::Draw(const std::vector<Scene*>& scenes, Renderer& renderer) {
  // Kept from frame to frame for its room; emptied after each, so it holds no sprite.
  static thread_local std::vector<Command> commands;
  commands.clear();
  groupObjects.clear();
  for (const Scene* scene : scenes) {
    for (const auto& top : scene->Root().Children())
      Collect(*top, {}, commands);
  }
  size_t first = FirstShown(commands, renderer);
  for (size_t i = 0; i < first; ++i) {
    const Command& command = commands[i];
    if (command.kind == Command::Kind::kImage) renderer.Prepare(command.image);
    if (command.kind == Command::Kind::kText) renderer.Prepare(command.text);
  }
  // An object growing or shrinking shows once every picture of it can be drawn: a window
  // opening for the first time appears a few frames into its motion, whole, rather than
  // holding up the frames while its pictures are made.
  static thread_local std::vector<int> waiting;
  waiting.clear();
  for (size_t i = first; i < commands.size(); ++i) {
    const Command& command = commands[i];
    if (command.motion < 0) continue;
    // Every picture of it is asked for, so that they are all made at once.
    bool ready = command.kind == Command::Kind::kImage  ? renderer.Ready(command.image)
                 : command.kind == Command::Kind::kText ? renderer.Ready(command.text)
                                                        : true;
    if (!ready && (waiting.empty() || waiting.back() != command.motion))
      waiting.push_back(command.motion);
  }
  waitedLastFrame.clear();
  for (const auto& [group, object] : groupObjects) {
    if (std::find(waiting.begin(), waiting.end(), group) != waiting.end())
      waitedLastFrame.push_back(object);
  }
  static thread_local std::vector<const Command*> shown;
  shown.clear();
  for (size_t i = first; i < commands.size(); ++i) {
    const Command& command = commands[i];
    if (command.motion >= 0 &&
        std::find(waiting.begin(), waiting.end(), command.motion) != waiting.end()) {
      continue;
    }
    shown.push_back(&command);
  }
  static thread_local Cover cover;
  FindHidden(shown, cover, renderer);
  if (StillLayer* still = renderer.Still()) {
    DrawOverStill(*still, shown, cover, renderer);
  } else {
    for (size_t i = 0; i < shown.size(); ++i)
      HandOver(*shown[i], cover, i, renderer);
  }
  commands.clear();
}

}  // namespace engine
