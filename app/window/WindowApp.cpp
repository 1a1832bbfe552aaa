/*
 * Runs the game through SDL in one of three ways: a single picture saved to a file, a script, or
 * play in a window. Run checks the options, starts SDL, gathers what the modes share in a Launch
 * and opens a canvas, on screen or in memory; then it passes both to one mode. A mode adds the
 * callbacks and devices it needs to the launch's settings before it builds its host, because the
 * host is given the settings at construction.
 */
#include "app/window/WindowApp.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/GameRoot.h"
#include "app/HostSettings.h"
#include "app/window/WindowScriptHost.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/MixerAudio.h"
#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlClipboard.h"
#include "engine/backends/sdl/SdlLinks.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SdlWindowHost.h"
#include "engine/platform/NumberFormat.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/wiring/GameRegistry.h"

namespace app {

namespace {

// `options` and `print` refer to Run's arguments, so a Launch must not outlive that call.
struct Launch {
  const Options& options;
  std::string root;
  const ScriptDriver::Output& print;
  engine::HeadlessHost::Settings settings;
  engine::BehaviourRegistry registry;
};

int Fail(const Launch& launch, const std::string& message) {
  launch.print("error: " + message);
  return 1;
}

// The option wins over SOLEMILL_FONT; an empty variable counts as unset, and with neither the
// choice is left to FontFiles::Find.
std::optional<std::string> ChosenFont(const Options& options) {
  if (options.font) return options.font;
  if (const char* env = std::getenv("SOLEMILL_FONT"); env && *env) return std::string(env);
  return std::nullopt;
}

std::string SoundsDirectory(const Launch& launch) {
  return launch.root + "/assets/sounds";
}

// With `after` at 0 the callback takes the picture during Start and the later block is skipped;
// with 2.5 the callback returns early, the host advances 2.5 seconds and the picture is taken
// then.
int Screenshot(Launch& launch, engine::SdlCanvas& canvas) {
  double after = launch.options.screenshotAfter;
  std::optional<engine::Picture> picture;
  // A picture at 0 seconds is the boot scene, before it hands over to the main scene.
  launch.settings.afterBoot = [&](engine::Engine& engine) {
    if (after > 0) return;
    canvas.DrawWhole(engine);
    picture = canvas.Capture();
  };
  engine::HeadlessHost host(launch.settings, launch.registry);
  host.Start();
  if (!picture) {
    host.Advance(after);
    canvas.DrawWhole(host.GetEngine());
    picture = canvas.Capture();
  }
  std::string error;
  if (!engine::PngFile::Save(*picture, *launch.options.screenshot, error)) {
    return Fail(launch, error);
  }
  return 0;
}

int RunScript(Launch& launch, engine::SdlCanvas& canvas, std::istream& script, bool inWindow) {
  // Declared before the host so that it is destroyed after it: the settings carry only a raw
  // pointer. Offscreen it stays null and no speaker is set.
  std::unique_ptr<engine::MixerAudio> speaker;
  if (inWindow) {
    speaker = std::make_unique<engine::MixerAudio>(SoundsDirectory(launch));
    launch.settings.speaker = speaker.get();
  }
  WindowScriptHost host(launch.settings, launch.registry, canvas, inWindow);
  ScriptDriver driver(host, launch.print);
  driver.SetEcho(launch.options.echo);
  driver.Run(script);
  return driver.HadErrors() ? 1 : 0;
}

int Play(Launch& launch, engine::SdlCanvas& canvas) {
  // These three are declared before the host so that they outlive it; the settings hold only raw
  // pointers to them.
  engine::MixerAudio speaker(SoundsDirectory(launch));
  engine::SdlLinks browser;
  engine::SdlClipboard clipboard;
  launch.settings.speaker = &speaker;
  launch.settings.browser = &browser;
  launch.settings.clipboard = &clipboard;
  // A set clock is a virtual one that moves with the frames; otherwise the machine's own.
  launch.settings.wallClock = !launch.options.clock;
  // The window's loop begins only after Start has returned, so the boot scene has to be shown from
  // here.
  launch.settings.afterBoot = [&canvas](engine::Engine& engine) {
    canvas.Draw(engine);
    canvas.Present();
  };
  engine::HeadlessHost host(launch.settings, launch.registry);
  host.Start();
  engine::SdlWindowHost window(canvas, host, launch.options.framesPerSecond);
  window.Run();
  return 0;
}

}  // namespace

int WindowApp::Run(const Options& options, const std::string& root, std::istream* script,
                   const ScriptDriver::Output& print) {
  Launch launch{options, root, print, {}, {}};
  // Refused before SDL starts, so a bad combination opens no window.
  if (options.screenshot && script) {
    return Fail(launch, "--screenshot takes no script: put `shot FILE` in it and use --offscreen");
  }
  // Without this check such a run would fall through to Play on a canvas that has no window.
  if (options.offscreen && !script && !options.screenshot) {
    return Fail(launch, "--offscreen runs a script: add --script FILE");
  }
  bool offscreen = options.offscreen || options.screenshot.has_value();
  std::string error;
  std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(ChosenFont(options), error);
  if (!fonts) return Fail(launch, error);
  // Declared before the canvas, so the canvas is destroyed first.
  engine::SdlRuntime sdl;
  if (!sdl.Start(!offscreen, error)) {
    return Fail(launch, error + "; run with --headless, or --screenshot FILE for a picture");
  }
  // Pictures come out the same on every machine; a window speaks the player's language.
  std::string locale = options.locale.value_or(offscreen ? "en" : sdl.PreferredLocale());
  engine::NumberFormat::SetCurrent(engine::NumberFormat::ForLocale(locale));
  game::GameRegistry::RegisterBehaviours(launch.registry);
  // SDL makes the folder it names, so it is only asked when it is needed.
  std::string data = options.dataDirectory ? "" : engine::SdlRuntime::PrefPath("solemill");
  // `data` is empty when the options name a directory, and GameRoot's default is then passed along
  // with them.
  launch.settings =
      HostSettings::From(options, root, data.empty() ? GameRoot::DefaultDataDirectory() : data);

  engine::SdlCanvas::Setup setup;
  setup.width = options.width;
  setup.height = options.height;
  setup.spritesDirectory = launch.settings.spritesDirectory;
  setup.fonts = *fonts;
  std::unique_ptr<engine::SdlCanvas> canvas = offscreen
                                                  ? engine::SdlCanvas::Offscreen(setup, error)
                                                  : engine::SdlCanvas::OpenWindow(setup, error);
  if (!canvas) return Fail(launch, error);
  if (options.screenshot) return Screenshot(launch, *canvas);
  if (script) return RunScript(launch, *canvas, *script, !offscreen);
  return Play(launch, *canvas);
}

}  // namespace app
