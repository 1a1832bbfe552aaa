#pragma once

#include "engine/platform/Links.h"

namespace engine {

// Outside links open in the system's browser or store app.
class SdlLinks : public Links {
 public:
  void Open(const std::string& url) override;
};

}  // namespace engine
