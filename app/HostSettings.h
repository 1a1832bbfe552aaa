#pragma once

#include <string>

#include "app/Options.h"
#include "engine/backends/headless/HeadlessHost.h"

namespace app {

// What every host of the game takes from the command line: where the content and the data
// are, the seed, the device clock and its zone, the frame rate.
class HostSettings {
 public:
  static engine::HeadlessHost::Settings From(const Options& options, const std::string& root,
                                             const std::string& defaultDataDirectory);
};

}  // namespace app
