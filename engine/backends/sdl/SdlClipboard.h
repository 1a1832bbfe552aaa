#pragma once

#include "engine/platform/Clipboard.h"

namespace engine {

// The system's clipboard, through SDL.
class SdlClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() const override;
};

}  // namespace engine
