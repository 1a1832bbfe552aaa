#include "engine/render/SceneRenderer.h"

#include <cmath>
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

void Collect(const Node& node, int clipDepth, Vec2 motion, std::vector<Command>& commands) {
  if (!node.ActiveSelf()) return;
  size_t motionsBefore = motions.size();
  if (const Animator* animator = node.GetAnimator(); animator && animator->IsPlaying())
    animator->ScaleMotions(motions);
  if (!motions.empty()) motion = MotionOf(node, motion);
  Rect rect = node.WorldRect();
  if (const Image* image = node.GetImage()) {
    Command command;
    command.clipDepth = clipDepth;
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
    push.clip = rect;
    commands.push_back(std::move(push));
  }
  for (const auto& child : node.Children())
    Collect(*child, clips ? clipDepth + 1 : clipDepth, motion, commands);
  if (clips) {
    Command pop;
    pop.kind = Command::Kind::kPopClip;
    pop.clipDepth = clipDepth;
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

}  // namespace

void SceneRenderer::Draw(const std::vector<Scene*>& scenes, Renderer& renderer) {
  // Kept from frame to frame for its room; emptied after each, so it holds no sprite.
  static thread_local std::vector<Command> commands;
  commands.clear();
  for (const Scene* scene : scenes) {
    for (const auto& top : scene->Root().Children())
      Collect(*top, 0, {1, 1}, commands);
  }
  size_t first = FirstShown(commands, renderer);
  for (size_t i = 0; i < first; ++i) {
    const Command& command = commands[i];
    if (command.kind == Command::Kind::kImage) renderer.Prepare(command.image);
    if (command.kind == Command::Kind::kText) renderer.Prepare(command.text);
  }
  for (size_t i = first; i < commands.size(); ++i) {
    const Command& command = commands[i];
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
  commands.clear();
}

}  // namespace engine
