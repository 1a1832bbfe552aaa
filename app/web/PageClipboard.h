#pragma once

#include <string>

#include "engine/platform/Clipboard.h"

namespace app {

// The clipboard of a phone's browser. A page can write to the system clipboard only from a
// secure page and may never read it without asking, so the save goes out through the browser's
// clipboard where it is allowed and, always, through a box the player copies from; a save comes
// back through a box the player pastes into.
class PageClipboard : public engine::Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() const override;
};

}  // namespace app
