/*
 * Finds parts below a node and acts on them in two manners: the Need family throws ContentError
 * with the node's path, while the text and clip helpers do nothing for a null node or a missing
 * component. The window helpers tie closing together: the close control and the backdrop both lead
 * to one hide step, which also starts the closing motion.
 */
#include "game/views/parts/ViewParts.h"

#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Scene.h"

namespace game {

engine::Node& ViewParts::Need(const engine::Node& view, const char* path) {
  engine::Node* part = view.Find(path);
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

// Adds listeners without removing earlier ones, so binding the same window twice would run
// `closed` twice for one tap.
void ViewParts::BindClose(engine::Node& window, std::function<void()> closed) {
  engine::Node* shown = &window;
  // The window is already hidden and its closing motion started when `closed` runs.
  auto hide = [shown, closed] {
    shown->SetActive(false);
    ShowClosing(*shown);
    closed();
  };
  engine::Node* close = engine::FindDeep(window, "close");
  engine::Button* closeButton = close ? close->GetButton() : nullptr;
  if (closeButton) closeButton->onClick.AddListener(hide);
  // A tap on the dimmed backdrop is a tap on the close control (or closes the window itself
  // where it has none).
  engine::Node* backdrop = engine::FindDeep(window, "backdrop");
  if (!backdrop || !backdrop->GetButton()) return;
  if (closeButton) {
    // Invoking the close button's event, rather than hide, also runs listeners other code has
    // added to it.
    backdrop->GetButton()->onClick.AddListener([closeButton] { closeButton->onClick.Invoke(); });
  } else {
    backdrop->GetButton()->onClick.AddListener(hide);
  }
}

void ViewParts::EmptyList(engine::Engine& engine, engine::Node& content) {
  // The front child is taken anew each round, so the loop depends on Destroy removing it from the
  // parent at once.
  while (content.ChildCount() > 0)
    engine.Destroy(*content.Children().front());
  engine::Node* viewport = content.Parent();
  if (engine::ScrollList* list = viewport ? viewport->GetScrollList() : nullptr)
    list->ResetScroll();
}

void ViewParts::BringToFront(engine::Node& window) {
  engine::Node* layer = window.Parent();
  if (!layer) return;
  // The window is moved first and the closing node after it, since whichever is moved last ends up
  // on top.
  window.SetAsLastSibling();
  if (engine::Node* closing = layer->FindChild("windowClosing")) closing->SetAsLastSibling();
}

void ViewParts::ShowClosing(const engine::Node& window) {
  engine::Node* layer = window.Parent();
  engine::Node* closing = layer ? layer->FindChild("windowClosing") : nullptr;
  // The closing node must not animate its own hiding.
  if (!closing || closing == &window) return;
  // The closing picture takes the window's own panel, so every window shrinks from its size.
  engine::Node* panel = window.FindChild("panel");
  engine::Node* picture = closing->FindChild("panel");
  if (panel && picture) {
    picture->SetLocalPosition(panel->LocalPosition());
    picture->SetSize(panel->Size());
    if (panel->GetImage() && picture->GetImage()) {
      picture->GetImage()->sprite = panel->GetImage()->sprite;
    }
  }
  // Off and on again, so a closing node still active from an earlier window is activated afresh
  // instead of being left as it is.
  closing->SetActive(false);
  closing->SetActive(true);
}

}  // namespace game
