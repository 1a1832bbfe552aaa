#include "game/shell/PopUpPanel.h"

#include "engine/scene/Node.h"

namespace game {

void PopUpPanel::PopUpMsg(const std::string& msg) {
  engine::Node* box = GetNode().Child(0);
  if (!box)
    return;
  engine::Node* text = box->Child(0);
  // Hidden first, so showing it again restarts its appearance.
  box->SetActive(false);
  if (text && text->GetLabel())
    text->GetLabel()->text = msg;
  box->SetActive(true);
}

}  // namespace game
