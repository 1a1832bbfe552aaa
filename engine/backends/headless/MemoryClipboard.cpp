/*
 * SetText writes to both text_ and the device, but Text reads only the device when one is set.
 */
#include "engine/backends/headless/MemoryClipboard.h"

namespace engine {

void MemoryClipboard::SetText(const std::string& text) {
  text_ = text;
  if (device_) device_->SetText(text);
}

std::string MemoryClipboard::Text() const {
  return device_ ? device_->Text() : text_;
}

}  // namespace engine
