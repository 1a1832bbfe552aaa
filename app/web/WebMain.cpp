// The game in a phone's browser. The page (shell.html) loads the content, the art, the sounds
// and the font into Emscripten's file system; here the saved game is read back from IndexedDB,
// the game starts on the page's canvas and runs one frame per animation frame. The page calls
// the functions below for its lifecycle and for the scripted driver.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ScriptDriver.h"
#include "app/web/IdbFileSystem.h"
#include "app/web/WebHost.h"
#include "app/web/WebScriptHost.h"
#include "engine/content/ContentError.h"

namespace {

// Where the page's packaged files are (shell.html and cmake/modules/web.cmake agree on these).
constexpr const char* kRoot = "/game";
constexpr const char* kData = "/data";
constexpr const char* kFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";
// Not packaged: the page fetches it the first time a label needs it (shell.html).
constexpr const char* kFallbackFont = "/fonts/fallback.otf";

std::unique_ptr<app::WebHost> web;
std::unique_ptr<app::WebScriptHost> scriptHost;
// The game starts once both are done, whichever comes last.
bool canvasOpened = false;
bool filesBack = false;
bool firstFrameShown = false;
int framesRun = 0;

EM_JS(void, TellPage, (const char* what, const char* detail),
      { Module.solemillEvent(UTF8ToString(what), UTF8ToString(detail)); });

EM_JS(void, FetchFallbackFont, (), { Module.solemillFallbackFont(); });

void Report(const std::string& message) {
  std::fprintf(stderr, "error: %s\n", message.c_str());
  TellPage("error", message.c_str());
}

// The game has started on the page.
bool Playing() {
  return web && scriptHost;
}

void OneFrame() {
  if (!Playing() || web->Hidden()) return;
  bool running = true;
  try {
    running = web->Frame();
  } catch (const engine::ContentError& e) {
    emscripten_cancel_main_loop();
    Report(std::string("content: ") + e.what());
    return;
  }
  ++framesRun;
  if (!firstFrameShown) {
    firstFrameShown = true;
    TellPage("firstFrame", "");
  }
  if (!running) {
    // The app has ended; the page stays as it is (the game saved as it ended).
    emscripten_cancel_main_loop();
    TellPage("ended", "");
  }
}

void StartGame();

// Opens the canvas while the saved files come back from IndexedDB.
void OpenCanvas() {
  // The game takes no keys: SDL listens for them on the canvas alone, so the browser's own
  // (reload, zoom, the address bar) still work.
  setenv("SDL_EMSCRIPTEN_KEYBOARD_ELEMENT", "#canvas", 1);
  app::WebHost::Setup setup;
  setup.root = kRoot;
  setup.dataDirectory = kData;
  setup.fonts.regular = kFont;
  setup.fonts.bold = kBoldFont;
  setup.fonts.fallback = kFallbackFont;
  setup.fonts.fallbackMissing = FetchFallbackFont;
  double width = 0;
  double height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  setup.width = static_cast<int>(width);
  setup.height = static_cast<int>(height);
  std::string error;
  web = app::WebHost::Open(setup, error);
  if (!web) {
    Report(error);
    return;
  }
  canvasOpened = true;
  if (filesBack) StartGame();
}

void FilesBack() {
  filesBack = true;
  if (canvasOpened) StartGame();
}

void StartGame() {
  try {
    web->Start();
  } catch (const engine::ContentError& e) {
    web.reset();
    Report(std::string("content: ") + e.what());
    return;
  }
  scriptHost = std::make_unique<app::WebScriptHost>(*web);
  TellPage("started", "");
  // Frames come from the browser's animation frame; none come while the page is hidden.
  emscripten_set_main_loop(OneFrame, 0, false);
}

}  // namespace

extern "C" {

// The page is hidden (or left), or shown again.
EMSCRIPTEN_KEEPALIVE void solemill_set_hidden(int hidden) {
  if (!Playing()) return;
  web->SetHidden(hidden != 0);
  if (hidden) {
    emscripten_pause_main_loop();
  } else {
    emscripten_resume_main_loop();
  }
}

// The system cancelled this finger's touch.
EMSCRIPTEN_KEEPALIVE void solemill_touch_cancelled(int finger) {
  if (Playing()) app::WebHost::TouchCancelled(finger);
}

// The touch event the page is handling happened at this moment of its clock.
EMSCRIPTEN_KEEPALIVE void solemill_touch_at(double pageMilliseconds) {
  app::WebHost::TouchAt(pageMilliseconds);
}

// Runs one driver command line on the running game; what it printed, a line each.
EMSCRIPTEN_KEEPALIVE const char* solemill_driver(const char* line) {
  static std::string printed;
  printed.clear();
  if (!scriptHost) return "error: the game has not started";
  app::ScriptDriver driver(
      *scriptHost, [](const std::string& out) { printed += (printed.empty() ? "" : "\n") + out; });
  driver.RunLine(line);
  return printed.c_str();
}

// How many frames the game has run on the page.
EMSCRIPTEN_KEEPALIVE int solemill_frames() {
  return framesRun;
}

// The run and draw time of the last frames in milliseconds, separated by spaces.
EMSCRIPTEN_KEEPALIVE const char* solemill_frame_times() {
  static std::string text;
  text.clear();
  if (!Playing()) return "";
  char number[32];
  for (double ms : web->FrameTimes()) {
    std::snprintf(number, sizeof number, "%.3f ", ms);
    text += number;
  }
  return text.c_str();
}

}  // extern "C"

int main() {
  // The game starts once the saved files are back from IndexedDB; the canvas opens meanwhile.
  app::IdbFileSystem::Mount(kData, FilesBack);
  OpenCanvas();
  return 0;
}
