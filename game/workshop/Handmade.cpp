/*
 * Shows the assistant's line in a cloud node that Bind names to the binder, restarting the cloud
 * for each new line.
 */
#include "game/workshop/Handmade.h"

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/shell/ViewParts.h"

namespace game {

void Handmade::Bind(engine::Binder& binder) {
  binder.Ref("chatCloud", chatCloud);
}

// chatCloud must be set by now, as it is used without a null check. Switching it off first makes a
// cloud that is still showing appear anew.
void Handmade::ShowChatCloud(const std::string& text) {
  chatCloud->SetActive(false);
  chatCloud->SetActive(true);
  ViewParts::NeedLabel(*chatCloud, "text").text = text;
  ViewParts::PlayDefault(chatCloud);
}

}  // namespace game
