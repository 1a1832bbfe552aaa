#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Scene content that cannot be built (a missing file, an unknown behaviour, a reference to an
// object that does not exist). Content ships with the game, so this is a fault of the build.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
