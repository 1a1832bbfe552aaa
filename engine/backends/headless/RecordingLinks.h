#pragma once

#include <string>
#include <vector>

#include "engine/platform/Links.h"

namespace engine {

// Remembers the outside links opened, and passes them on to a browser when the host has one.
class RecordingLinks : public Links {
 public:
  void SetBrowser(Links* browser) { browser_ = browser; }
  void Open(const std::string& url) override;
  std::vector<std::string> TakeOpened();

 private:
  Links* browser_ = nullptr;
  std::vector<std::string> opened_;
};

}  // namespace engine
