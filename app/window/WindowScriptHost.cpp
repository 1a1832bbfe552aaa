/*
 * Lets a script drive the game on an SDL canvas. With showFrames on, callbacks draw the boot scene
 * and the frames after it; otherwise the canvas is drawn only when a shot is asked for.
 */
#include "app/window/WindowScriptHost.h"

#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/SdlCanvas.h"

namespace app {

WindowScriptHost::WindowScriptHost(engine::HeadlessHost::Settings settings,
                                   const engine::BehaviourRegistry& registry,
                                   engine::SdlCanvas& canvas, bool showFrames)
    : HeadlessScriptHost(
          showFrames ? Showing(std::move(settings), canvas, this) : std::move(settings), registry),
      canvas_(canvas) {}

// Called before the base class and canvas_ are constructed, so `self` is only stored here, and
// afterBoot captures the canvas argument instead of relying on canvas_.
engine::HeadlessHost::Settings WindowScriptHost::Showing(engine::HeadlessHost::Settings settings,
                                                         engine::SdlCanvas& canvas,
                                                         WindowScriptHost* self) {
  settings.afterBoot = [&canvas](engine::Engine& engine) {
    canvas.Draw(engine);
    canvas.Present();
  };
  settings.afterFrame = [self](engine::Engine& engine) { self->AfterFrame(engine); };
  return settings;
}

void WindowScriptHost::AfterFrame(engine::Engine& engine) {
  if (!canvas_.PollClosed()) {
    canvas_.Draw(engine);
    canvas_.Present();
    return;
  }
  // Closing the window is the app going away for good: it pauses, and then it is gone.
  closed_ = true;
  // The pause comes before Kill because the game saves in its pause step.
  engine.SetPaused(true);
  Host().Kill();
}

bool WindowScriptHost::Shot(const std::string& file, std::string& error) {
  canvas_.DrawWhole(GetEngine());
  // Captured before Present, since a back buffer's contents cannot be relied on once it has been
  // presented.
  engine::Picture picture = canvas_.Capture();
  canvas_.Present();
  return engine::PngFile::Save(picture, file, error);
}

engine::Rect WindowScriptHost::ToScreen(const engine::Rect& design) {
  return canvas_.Box().ToPixels(design);
}

}  // namespace app
