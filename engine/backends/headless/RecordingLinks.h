#pragma once

#include <string>
#include <vector>

#include "engine/platform/Links.h"

namespace engine {

// Outside links with no browser: remembers what was opened.
class RecordingLinks : public Links {
 public:
  void Open(const std::string& url) override { opened_.push_back(url); }
  std::vector<std::string> TakeOpened();

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
