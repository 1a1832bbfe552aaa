#pragma once

#include <istream>
#include <string>

#include "app/Options.h"
#include "app/ScriptDriver.h"

namespace app {

// solemill with pixels: the game in a window to play (or to watch a script drive), or drawn in
// memory for a screenshot or a script that takes shots.
class WindowApp {
 public:
  // `script` is null when there is none; `print` takes the driver's lines and the errors.
  static int Run(const Options& options, const std::string& root, std::istream* script,
                 const ScriptDriver::Output& print);
};

}  // namespace app
