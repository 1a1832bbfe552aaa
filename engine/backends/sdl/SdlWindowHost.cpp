#include "engine/backends/sdl/SdlWindowHost.h"

#include <SDL.h>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/platform/FrameRate.h"

namespace engine {

namespace {

// When SDL heard of a touch or a click, in seconds: drags are measured by it.
double Seconds(Uint32 timestamp) {
  return timestamp / 1000.0;
}

}  // namespace

SdlWindowHost::SdlWindowHost(SdlCanvas& canvas, HeadlessHost& game, double framesPerSecond)
    : canvas_(canvas), game_(game), framesPerSecond_(framesPerSecond) {
  lastFrame_ = SDL_GetPerformanceCounter();
}

bool SdlWindowHost::Step() {
  // A window made taller or a phone's browser bar gone: the layout follows the screen's shape.
  game_.SetScreenHeight(canvas_.Box().height);
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Handle(event);
  if (closing_) {
    if (!paused_) game_.GetEngine().SetPaused(true);
    paused_ = true;
    return false;
  }
  if (!paused_) {
    if (!TooSoon()) Frame();
  } else if (redraw_ && !OutOfSight()) {
    // Still on screen behind another window: show the frame again, without running the game.
    Draw();
  }
  redraw_ = false;
  return true;
}

double SdlWindowHost::FramesPerSecond() const {
  return FrameRate::Chosen(game_.Preferences(), framesPerSecond_);
}

bool SdlWindowHost::TooSoon() const {
  if (!game_.Preferences().HasKey(FrameRate::kPref)) return false;
  double since =
      static_cast<double>(SDL_GetPerformanceCounter() - lastFrame_) / SDL_GetPerformanceFrequency();
  // A little early is on time: the display's beat is not exact.
  return since < 0.75 / FramesPerSecond();
}

void SdlWindowHost::Draw() {
  canvas_.Draw(game_.GetEngine());
  canvas_.Present();
  ++framesDrawn_;
}

void SdlWindowHost::Run() {
  const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
  while (true) {
    uint64_t started = SDL_GetPerformanceCounter();
    if (!Step()) return;
    if (Idle()) {
      SDL_WaitEventTimeout(nullptr, 1000);
      continue;
    }
    // Keep to the frame rate instead of spinning, also where the display's refresh claims to
    // hold frames back and does not (a virtual display).
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - started) / ticksPerSecond;
    double left = 1.0 / FramesPerSecond() - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
  }
}

void SdlWindowHost::Frame() {
  uint64_t now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - lastFrame_) / SDL_GetPerformanceFrequency();
  lastFrame_ = now;
  game_.Frame(seconds);
  // Nobody reads the records here: the speaker and the browser have had them.
  game_.Audio().TakeEffects();
  game_.Links().TakeOpened();
  game_.Services().TakeScores();
  game_.Services().TakeLeaderboardViews();
  if (!OutOfSight()) Draw();
}

void SdlWindowHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closing_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event);
      break;
    default:
      if (!paused_) HandlePointer(event);
      break;
  }
  UpdatePause();
}

void SdlWindowHost::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    // Shown and hidden come and go as a window is first mapped; minimising is what sends the
    // app away. A hidden window is only not drawn.
    case SDL_WINDOWEVENT_HIDDEN:
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      hidden_ = false;
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closing_ = true;
      break;
    default:
      redraw_ = true;
      break;
  }
}

void SdlWindowHost::HandlePointer(const SDL_Event& event) {
  Engine& engine = game_.GetEngine();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as fingers; the mouse copies SDL makes of them are left out.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      engine.PointerDown(canvas_.WindowPointToDesign(event.button.x, event.button.y),
                         Seconds(event.button.timestamp));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      engine.PointerMove(canvas_.WindowPointToDesign(event.motion.x, event.motion.y),
                         Seconds(event.motion.timestamp));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_) {
        break;
      }
      mouseDown_ = false;
      engine.PointerUp(canvas_.WindowPointToDesign(event.button.x, event.button.y),
                       Seconds(event.button.timestamp));
      break;
    case SDL_FINGERDOWN:
      // One finger at a time, as the game's buttons expect.
      if (finger_ >= 0 || mouseDown_) break;
      finger_ = event.tfinger.fingerId;
      engine.PointerDown(canvas_.WindowFractionToDesign(event.tfinger.x, event.tfinger.y),
                         Seconds(event.tfinger.timestamp));
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.fingerId != finger_) break;
      engine.PointerMove(canvas_.WindowFractionToDesign(event.tfinger.x, event.tfinger.y),
                         Seconds(event.tfinger.timestamp));
      break;
    case SDL_FINGERUP:
      if (event.tfinger.fingerId != finger_) break;
      finger_ = -1;
      engine.PointerUp(canvas_.WindowFractionToDesign(event.tfinger.x, event.tfinger.y),
                       Seconds(event.tfinger.timestamp));
      break;
    default:
      if (event.type == TouchCancelEvent() && event.user.code == finger_) {
        finger_ = -1;
        engine.PointerCancel();
      }
      break;
  }
}

uint32_t SdlWindowHost::TouchCancelEvent() {
  static const uint32_t type = SDL_RegisterEvents(1);
  return type;
}

void SdlWindowHost::SetBackground(bool background) {
  background_ = background;
  UpdatePause();
}

void SdlWindowHost::UpdatePause() {
  bool away = (!focused_ && followFocus_) || minimised_ || background_;
  if (closing_ || away == paused_) return;
  paused_ = away;
  Engine& engine = game_.GetEngine();
  if (away) {
    // A touch held as the app went away ends elsewhere; the next one starts afresh.
    mouseDown_ = false;
    finger_ = -1;
  }
  engine.SetPaused(away);
  // The time in the background is not a frame of the game.
  lastFrame_ = SDL_GetPerformanceCounter();
  redraw_ = true;
}

}  // namespace engine
