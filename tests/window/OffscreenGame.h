#pragma once

#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/render/Picture.h"
#include "engine/scene/BehaviourRegistry.h"

namespace window_test {

// The real game, headless, drawn by an offscreen canvas of 540 x 960, on a data directory of
// the test's own: what a picture test looks at.
class OffscreenGame {
 public:
  explicit OffscreenGame(std::string dataDirectory);
  ~OffscreenGame();

  // Starts SDL, the canvas and the game; false with the reason when one cannot be had.
  bool Start(std::string& error);
  engine::HeadlessHost& Host() { return *host_; }
  // The screen as it is now, also written to `file` for a person to look at.
  engine::Picture Shot(const std::string& file);

 private:
  std::string dataDirectory_;
  engine::SdlRuntime sdl_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace window_test
