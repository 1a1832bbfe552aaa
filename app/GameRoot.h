#pragma once

#include <optional>
#include <string>

namespace app {

// Where the game's content/ and assets/ folders are: the --root flag, the SOLEMILL_ROOT
// variable, share/solemill beside the program (bin/), or, for the program still where the build
// put it, the source tree. An installed copy never reads the source tree.
class GameRoot {
 public:
  static std::optional<std::string> Find(const std::optional<std::string>& flag);
  // The per-app data directory of this machine (XDG data home).
  static std::string DefaultDataDirectory();
};

}  // namespace app
