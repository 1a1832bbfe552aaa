#include "engine/backends/headless/RecordingLinks.h"

namespace engine {

std::vector<std::string> RecordingLinks::TakeOpened() {
  std::vector<std::string> taken;
  taken.swap(opened_);
  return taken;
}

}  // namespace engine
