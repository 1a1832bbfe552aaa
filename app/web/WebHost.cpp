#include "app/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include "app/HostSettings.h"
#include "engine/platform/NumberFormat.h"
#include "game/wiring/GameRegistry.h"

namespace app {

namespace {

// The boot scene (the loading cover) is on the canvas: the page's first picture of the game.
EM_JS(void, TellPageBootDrawn, (), { Module.solemillEvent("bootDrawn", ""); });

// Enough frames for a steady figure: ten seconds at 60 a second.
constexpr size_t kFrameTimesKept = 600;

// When the browser says the touch being handled now happened (its event's timeStamp), or below
// zero before the first.
double touchTime = -1;

// SDL stamps a touch with the moment its listener ran; a page hands touches over at its next
// frame or after a stall, so several carry nearly one moment. The browser's own moment goes on
// them instead: SDL's clock at the moment the finger moved.
int StampTouch(void*, SDL_Event* event) {
  bool finger = event->type == SDL_FINGERDOWN || event->type == SDL_FINGERMOTION ||
                event->type == SDL_FINGERUP;
  if (!finger || touchTime < 0) return 1;
  double ago = emscripten_get_now() - touchTime;
  double ticks = static_cast<double>(SDL_GetTicks()) - (ago > 0 ? ago : 0);
  event->tfinger.timestamp = ticks > 0 ? static_cast<Uint32>(ticks) : 0;
  return 1;
}

}  // namespace

std::unique_ptr<WebHost> WebHost::Start(const Setup& setup, std::string& error) {
  std::unique_ptr<WebHost> host(new WebHost());
  if (!host->sdl_.Start(true, error)) return nullptr;
  engine::NumberFormat::SetCurrent(
      engine::NumberFormat::ForLocale(engine::SdlRuntime::PreferredLocale()));
  game::GameRegistry::RegisterBehaviours(host->registry_);

  engine::HeadlessHost::Settings settings =
      HostSettings::From(Options{}, setup.root, setup.dataDirectory);
  engine::SdlCanvas::Setup canvas;
  canvas.width = setup.width;
  canvas.height = setup.height;
  canvas.spritesDirectory = settings.spritesDirectory;
  canvas.fonts = setup.fonts;
  host->canvas_ = engine::SdlCanvas::OpenWindow(canvas, error);
  if (!host->canvas_) return nullptr;
  // SDL ends the app when the page is about to be left, and a page that has ended can only
  // start again; but leaving is the page's own to manage (hidden first: the game saves), and a
  // player may still stay. Only the page's hiding and showing count.
  emscripten_set_beforeunload_callback(nullptr, nullptr);
  SDL_SetEventFilter(StampTouch, nullptr);

  host->speaker_ = std::make_unique<engine::MixerAudio>(setup.root + "/assets/sounds");
  settings.speaker = host->speaker_.get();
  settings.browser = &host->browser_;
  settings.clipboard = &host->clipboard_;
  // A person plays: the device clock is the phone's own and runs on while the page is hidden.
  settings.wallClock = true;
  // A page has no threads to write on: a save's file steps run in the frame that asks.
  settings.filesOnFrame = true;
  engine::SdlCanvas& drawn = *host->canvas_;
  settings.afterBoot = [&drawn](engine::Engine& engine) {
    drawn.Draw(engine);
    drawn.Present();
    TellPageBootDrawn();
  };
  host->game_ = std::make_unique<engine::HeadlessHost>(settings, host->registry_);
  host->game_->UseFiles(host->files_);
  host->game_->Start();
  host->window_ = std::make_unique<engine::SdlWindowHost>(*host->canvas_, *host->game_,
                                                          settings.framesPerSecond);
  // A page in another window's shade is still in the foreground: only hiding it counts.
  host->window_->IgnoreFocus();
  return host;
}

WebHost::~WebHost() {
  // The game goes before the speaker and the canvas it plays and draws through.
  window_.reset();
  game_.reset();
  speaker_.reset();
  canvas_.reset();
}

bool WebHost::Frame() {
  double started = emscripten_get_now();
  bool running = window_->Step();
  double spent = emscripten_get_now() - started;
  if (frameTimes_.size() < kFrameTimesKept) {
    frameTimes_.push_back(spent);
  } else {
    frameTimes_[nextFrameTime_] = spent;
  }
  nextFrameTime_ = (nextFrameTime_ + 1) % kFrameTimesKept;
  return running;
}

void WebHost::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  // Going away runs the pause step here and now: a hidden page may get no more frames.
  window_->SetBackground(hidden);
  if (hidden) IdbFileSystem::Persist();
}

void WebHost::TouchAt(double pageMilliseconds) {
  touchTime = pageMilliseconds;
}

void WebHost::TouchCancelled(int finger) {
  SDL_Event event{};
  event.type = engine::SdlWindowHost::TouchCancelEvent();
  event.user.code = finger;
  SDL_PushEvent(&event);
}

std::vector<double> WebHost::FrameTimes() const {
  if (frameTimes_.size() < kFrameTimesKept) return frameTimes_;
  std::vector<double> ordered(frameTimes_.begin() + static_cast<long>(nextFrameTime_),
                              frameTimes_.end());
  ordered.insert(ordered.end(), frameTimes_.begin(),
                 frameTimes_.begin() + static_cast<long>(nextFrameTime_));
  return ordered;
}

}  // namespace app
