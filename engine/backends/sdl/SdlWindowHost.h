#pragma once

#include <cstdint>

#include "engine/math/Geometry.h"

union SDL_Event;

namespace engine {

class HeadlessHost;
class SdlCanvas;

// The game in a window for a person to play. `Step` is one frame: what the player and the
// system did, then the game's frame on the real clock, then the picture. A browser calls it
// once a frame; on the desktop `Run` does, and sleeps while the app is in the background.
//
// Minimising, losing focus, closing and the system's background events send the app to the
// background (the game's pause step); coming back resumes it. Closing runs the pause step
// before the window goes, unless the app is in the background already and has run it.
// Nothing is drawn while the window is minimised, hidden or in the background: only a window
// still on screen behind another one shows its last frame again.
//
// The frame rate is the host's, or the one the player chose in the settings (FrameRate).
class SdlWindowHost {
 public:
  SdlWindowHost(SdlCanvas& canvas, HeadlessHost& game, double framesPerSecond);

  // False once the window has closed.
  bool Step();
  // True while the app is in the background: nothing runs until something happens.
  bool Idle() const { return paused_; }
  void Run();
  // The frames a second the host keeps now.
  double FramesPerSecond() const;
  // Pictures drawn so far, for tests of what is drawn when.
  uint64_t FramesDrawn() const { return framesDrawn_; }

  // For a host that itself says when the app goes away and comes back (a browser page hidden
  // and shown): the window's focus no longer counts, and `SetBackground` does what the
  // system's background events do.
  void IgnoreFocus() { followFocus_ = false; }
  void SetBackground(bool background);
  // The event a host pushes when the system cancels a touch (SDL reports a cancel as a lift):
  // `user.code` is the finger. It ends the touch without a tap; the lift after it is left out.
  static uint32_t TouchCancelEvent();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandlePointer(const SDL_Event& event);
  void UpdatePause();
  void Frame();
  // Whether the player's frame rate leaves this step without a frame (a browser calls Step at
  // the display's rate).
  bool TooSoon() const;
  bool OutOfSight() const { return minimised_ || hidden_ || background_; }
  void Draw();

  SdlCanvas& canvas_;
  HeadlessHost& game_;
  double framesPerSecond_;
  uint64_t lastFrame_ = 0;
  bool focused_ = true;
  bool followFocus_ = true;
  bool minimised_ = false;
  bool hidden_ = false;
  uint64_t framesDrawn_ = 0;
  bool background_ = false;
  bool paused_ = false;
  bool closing_ = false;
  bool redraw_ = false;
  bool mouseDown_ = false;
  int64_t finger_ = -1;  // the finger that is touching, or -1
};

}  // namespace engine
