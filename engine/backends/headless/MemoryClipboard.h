#pragma once

#include <string>

#include "engine/platform/Clipboard.h"

namespace engine {

// A clipboard of the process's own, or the device's when the host hands one over (a window).
class MemoryClipboard : public Clipboard {
 public:
  void SetDevice(Clipboard* device) { device_ = device; }
  void SetText(const std::string& text) override;
  std::string Text() const override;

 private:
  Clipboard* device_ = nullptr;
  std::string text_;
};

}  // namespace engine
