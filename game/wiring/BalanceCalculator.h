#pragma once

#include <string>
#include <vector>

namespace game {

// The scripted driver's `calc NAME ARG...`: evaluates one balance formula or text formatter in
// the current room, so a script can check a price or a label text without playing up to it.
class BalanceCalculator {
 public:
  // On success `out` holds the result as the driver prints values (integers as integers, floats
  // with %.9g, booleans as true/false, texts as they are). On failure `error` holds a short
  // phrase for the driver to print after "error: ".
  static bool Calculate(const std::string& name, const std::vector<std::string>& args,
                        std::string& out, std::string& error);

  // Every name Calculate knows, in a fixed order.
  static std::vector<std::string> Names();
};

}  // namespace game
