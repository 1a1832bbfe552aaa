/*
 * Looks up parts of a view and acts on them, in two manners. The Need functions treat a missing
 * part or component as broken content and throw an error naming the node, so callers get
 * references they need not check. SetText, Play and PlayDefault instead do nothing when the node
 * or its component is absent.
 */
#include "game/shell/ViewParts.h"

#include "engine/content/ContentError.h"
#include "engine/scene/Scene.h"

namespace game {

engine::Node& ViewParts::Need(const engine::Node& view, const char* path) {
  engine::Node* part = view.Find(path);
  // The message joins the view's own path and the path sought, so the faulty content can be found
  // from it.
  if (!part) throw engine::ContentError(view.PathName() + " has no part " + path);
  return *part;
}

engine::Label& ViewParts::NeedLabel(const engine::Node& view, const char* path) {
  engine::Node& part = Need(view, path);
  if (!part.GetLabel()) throw engine::ContentError(part.PathName() + " has no label");
  return *part.GetLabel();
}

engine::Image& ViewParts::NeedImage(const engine::Node& view, const char* path) {
  engine::Node& part = Need(view, path);
  if (!part.GetImage()) throw engine::ContentError(part.PathName() + " has no image");
  return *part.GetImage();
}

engine::Button& ViewParts::NeedButton(const engine::Node& view, const char* path) {
  engine::Node& part = Need(view, path);
  if (!part.GetButton()) throw engine::ContentError(part.PathName() + " has no button");
  return *part.GetButton();
}

void ViewParts::SetText(engine::Node* node, const std::string& text) {
  if (node && node->GetLabel()) node->GetLabel()->text = text;
}

void ViewParts::Play(engine::Node* node, const char* clip) {
  if (engine::Animator* animator = node ? node->GetAnimator() : nullptr) animator->Play(clip);
}

void ViewParts::PlayDefault(engine::Node* node) {
  if (engine::Animator* animator = node ? node->GetAnimator() : nullptr) animator->PlayDefault();
}

// Each control's listener keeps its own copy of the callback, which must hold something callable,
// since calling an empty std::function throws.
void ViewParts::BindClose(engine::Node& window, std::function<void()> closed) {
  engine::Node* shown = &window;
  // The close control, and the dimmed backdrop when a tap on it may close the window too.
  for (const char* name : {"close", "backdrop"}) {
    // Searches below the window at any depth, unlike the exact paths Need takes; a window lacking
    // either control is simply not closed by it.
    engine::Node* control = engine::FindDeep(window, name);
    if (!control || !control->GetButton()) continue;
    control->GetButton()->onClick.AddListener([shown, closed] {
      shown->SetActive(false);
      closed();
    });
  }
}

}  // namespace game
