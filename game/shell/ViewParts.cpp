#include "game/shell/ViewParts.h"

#include "engine/scene/Scene.h"

namespace game {

void ViewParts::SetText(engine::Node* node, const std::string& text) {
  if (node && node->GetLabel()) node->GetLabel()->text = text;
}

void ViewParts::Play(engine::Node* node, const char* clip) {
  if (engine::Animator* animator = node ? node->GetAnimator() : nullptr) animator->Play(clip);
}

void ViewParts::PlayDefault(engine::Node* node) {
  if (engine::Animator* animator = node ? node->GetAnimator() : nullptr) animator->PlayDefault();
}

void ViewParts::BindClose(engine::Node& window, std::function<void()> closed) {
  engine::Node* close = engine::FindDeep(window, "close");
  if (!close || !close->GetButton()) return;
  engine::Node* shown = &window;
  close->GetButton()->onClick.AddListener([shown, closed] {
    shown->SetActive(false);
    closed();
  });
}

}  // namespace game
