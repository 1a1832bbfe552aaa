/*
 * Open records each url before forwarding it, and TakeOpened swaps the list out, leaving it empty.
 */
#include "engine/backends/headless/RecordingLinks.h"

namespace engine {

void RecordingLinks::Open(const std::string& url) {
  opened_.push_back(url);
  if (browser_) browser_->Open(url);
}

std::vector<std::string> RecordingLinks::TakeOpened() {
  std::vector<std::string> taken;
  taken.swap(opened_);
  return taken;
}

}  // namespace engine
