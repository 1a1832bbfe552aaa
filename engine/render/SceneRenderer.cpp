#include "engine/render/SceneRenderer.h"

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

}  // namespace

void SceneRenderer::Draw(const std::vector<Scene*>& scenes, Renderer& renderer) {
  for (const Scene* scene : scenes) {
    for (const auto& top : scene->Root().Children())
      DrawNode(*top, renderer);
  }
}

void SceneRenderer::DrawNode(const Node& node, Renderer& renderer) {
  if (!node.ActiveSelf()) return;
  Rect rect = node.WorldRect();
  float rotation = node.WorldRotation();
  if (const Image* image = node.GetImage()) {
    ImageDraw draw;
    draw.rect = rect;
    draw.rotation = rotation;
    draw.sprite = image->sprite;
    const Button* button = node.GetButton();
    draw.color = button && !button->interactable ? Dimmed(image->color) : image->color;
    draw.fillMethod = image->fillMethod;
    draw.fillAmount = image->fillAmount;
    draw.fillClockwise = image->fillClockwise;
    draw.preserveAspect = image->preserveAspect;
    if (draw.color.a > 0) renderer.DrawImage(draw);
  }
  if (const Label* label = node.GetLabel()) {
    TextDraw draw;
    draw.rect = rect;
    draw.text = label->DisplayText();
    draw.fontSize = label->fontSize * node.WorldScale().y;
    draw.color = label->color;
    draw.align = label->align;
    draw.valign = label->valign;
    draw.wrap = label->wrap;
    draw.bold = label->bold;
    if (!draw.text.empty() && draw.color.a > 0) renderer.DrawText(draw);
  }
  bool clips = node.GetScrollList() != nullptr;
  if (clips) renderer.PushClip(rect);
  for (const auto& child : node.Children())
    DrawNode(*child, renderer);
  if (clips) renderer.PopClip();
}

}  // namespace engine
