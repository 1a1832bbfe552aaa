#pragma once

#include <string>

namespace engine {

// Opens an outside link (a store page) in the device's browser or store app.
class Links {
 public:
  virtual ~Links() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
