#pragma once

#include "app/HeadlessScriptHost.h"

namespace engine {
class SdlCanvas;
}

namespace app {

// The scripted driver on a host that draws. In the window every frame is shown as the script
// runs it, and closing the window ends the app (the pause step, then the script stops); in
// memory nothing is drawn until a `shot` asks for a picture. The game runs exactly as it does
// headless, so the same script prints the same lines.
class WindowScriptHost : public HeadlessScriptHost {
 public:
  WindowScriptHost(engine::HeadlessHost::Settings settings,
                   const engine::BehaviourRegistry& registry, engine::SdlCanvas& canvas,
                   bool showFrames);

  bool Shot(const std::string& file, std::string& error) override;
  // In the window's pixels (or the picture's).
  engine::Rect ToScreen(const engine::Rect& design) override;
  bool Stopped() const override { return closed_; }

 private:
  // Frames are shown from the boot scene on; the frame hooks run only once the script runs.
  static engine::HeadlessHost::Settings Showing(engine::HeadlessHost::Settings settings,
                                                engine::SdlCanvas& canvas, WindowScriptHost* self);
  void AfterFrame(engine::Engine& engine);

  engine::SdlCanvas& canvas_;
  bool closed_ = false;
};

}  // namespace app
