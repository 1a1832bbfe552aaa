#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

// Reads and writes game state by the names of the rules, for the scripted driver:
// "cash", "robotLevels" (the whole array), "robotLevels[3]", "shoeSpotsWarehouseAmounts[0,0]"
// ("shoeSpotsWarehouseAmounts[0]" is spot 0's row), and "Class.field" for values of other
// controllers ("Time.timeScale"), in the game that `engine` runs.
class StateInspector {
 public:
  // Numbers print as integers or with up to 9 significant digits (17 for a double), booleans
  // as true/false, arrays as their values separated by spaces. On failure `error` says why.
  static bool Read(engine::Engine& engine, const std::string& name, std::string& out,
                   std::string& error);
  // A whole array takes as many values as it holds, separated by spaces.
  static bool Write(engine::Engine& engine, const std::string& name, const std::string& value,
                    std::string& error);
};

}  // namespace game
