#include "game/controllers/common/PopUpPanel.h"

#include "engine/Engine.h"
#include "game/controllers/common/SaveManager.h"
#include "game/views/parts/ViewParts.h"

#include "engine/scene/Node.h"

namespace game {

void PopUpPanel::PopUpMsg(const std::string& msg) {
  engine::Node& box = ViewParts::Need(GetNode(), "box");
  engine::Label& text = ViewParts::NeedLabel(box, "text");
  // Hidden first, so showing it again restarts its appearance.
  box.SetActive(false);
  text.text = msg;
  box.SetActive(true);
}

void PopUpPanel::Start() {
  // A damaged save found while loading is told as soon as there is a panel to tell it.
  ShowNotices(GetEngine());
}

void PopUpPanel::ShowNotices(engine::Engine& engine) {
  PopUpPanel* panel = engine.FindBehaviour<PopUpPanel>();
  if (!panel || !SaveManager::Instance) return;
  std::string notice = SaveManager::Instance->TakeNotice();
  if (!notice.empty()) panel->PopUpMsg(notice);
}

}  // namespace game
