#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/web/IdbFileSystem.h"
#include "app/web/PageClipboard.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/MixerAudio.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlLinks.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/backends/sdl/SdlWindowHost.h"
#include "engine/scene/BehaviourRegistry.h"

namespace app {

// The game in a phone's browser: the window host on the page's canvas, one `Frame` per
// animation frame, and the page's own lifecycle. The page hidden (or left) is the app going to
// the background: the game's pause step runs and saves, and no frame runs until the page is
// shown again, which is the return (the game's resume step settles the time away).
class WebHost {
 public:
  struct Setup {
    std::string root;           // holds content/ and assets/
    std::string dataDirectory;  // the save and the preferences, kept in IndexedDB
    engine::FontFiles fonts;
    int width = 0;  // the canvas in CSS pixels
    int height = 0;
  };

  // Opens the page's canvas (SDL's window on WebGL): nothing, with the reason in `error`, when
  // the page cannot draw. It needs no saved file, so it runs while they are read back.
  static std::unique_ptr<WebHost> Open(const Setup& setup, std::string& error);
  // Starts the game on the opened canvas, once the saved files are back: the boot scene (the
  // loading cover) is drawn before this returns, the game's first picture; the main scene is
  // then made over the frames that follow. Content it cannot build is a ContentError.
  void Start();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;
  ~WebHost();

  // One animation frame; false once the app has ended (the page is going away).
  bool Frame();
  void SetHidden(bool hidden);
  bool Hidden() const { return hidden_; }
  // The system cancelled a touch of this finger (the page's `touchcancel`, heard before SDL
  // reports it as a lift): it ends without a tap, in order with the touches before it.
  static void TouchCancelled(int finger);
  // The touch event the page is handling happened at this moment of `performance.now()`
  // (heard before SDL's listener): the fingers SDL reports for it carry that moment.
  static void TouchAt(double pageMilliseconds);

  engine::HeadlessHost& Game() { return *game_; }
  engine::SdlCanvas& Canvas() { return *canvas_; }
  // How long the last frames took to run and draw, in milliseconds, oldest first.
  std::vector<double> FrameTimes() const;

 private:
  WebHost() = default;
  // The sound device opens once the main scene is up, not before the first picture.
  void OpenSoundWhenPlaying();

  engine::SdlRuntime sdl_;
  IdbFileSystem files_;
  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
  std::unique_ptr<engine::MixerAudio> speaker_;
  engine::SdlLinks browser_;
  PageClipboard clipboard_;
  std::unique_ptr<engine::HeadlessHost> game_;
  std::unique_ptr<engine::SdlWindowHost> window_;
  Setup setup_;
  bool hidden_ = false;
  std::vector<double> frameTimes_;
  size_t nextFrameTime_ = 0;
};

}  // namespace app
