/*
 * Carries the script driver's commands to the game that the page is already running. It keeps no
 * state of its own: calls go through `web_`, so a command and the page's next frame act on the
 * same engine and clock, and the WebHost must outlive this object. Restart, sounds and scores
 * share the headless host's static helpers.
 */
#include "app/web/WebScriptHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/HeadlessScriptHost.h"
#include "app/web/WebHost.h"

namespace app {

namespace {

EM_JS(double, CanvasLeft, (), { return Module.canvas.getBoundingClientRect().left; });
EM_JS(double, CanvasTop, (), { return Module.canvas.getBoundingClientRect().top; });

}  // namespace

engine::Engine& WebScriptHost::GetEngine() {
  return web_.Game().GetEngine();
}

// Goes straight to the game and not through WebHost::Frame, so these frames add nothing to the
// recorded frame times.
void WebScriptHost::Advance(double seconds) {
  web_.Game().Advance(seconds);
}

void WebScriptHost::Restart() {
  HeadlessScriptHost::RestartGame(web_.Game());
}

void WebScriptHost::SetClockLocal(int64_t localTicks) {
  web_.Game().Clock().SetLocal(localTicks);
}

void WebScriptHost::ShiftClock(int64_t ticks) {
  web_.Game().Clock().Shift(ticks);
}

void WebScriptHost::SetUtcOffset(int seconds) {
  web_.Game().SetUtcOffset(seconds);
}

std::vector<std::string> WebScriptHost::TakeSounds() {
  return HeadlessScriptHost::SoundsOf(web_.Game());
}

std::vector<std::string> WebScriptHost::TakeLinks() {
  return web_.Game().Links().TakeOpened();
}

std::vector<std::string> WebScriptHost::TakeScores() {
  return HeadlessScriptHost::ScoresOf(web_.Game());
}

bool WebScriptHost::Shot(const std::string&, std::string& error) {
  error = "shot has no file to write in the browser: take a screenshot of the page";
  return false;
}

// Goes from design units to canvas pixels, then to CSS pixels, then adds the canvas's place in the
// viewport. A canvas of 1170 pixels shown 390 wide has ratio 3, so a center at pixel 300 with the
// canvas 10 from the left lands at 110. With no CSS width the ratio is 1, which avoids a division
// by zero.
engine::Rect WebScriptHost::ToScreen(const engine::Rect& design) {
  engine::SdlCanvas& canvas = web_.Canvas();
  engine::Rect pixels = canvas.Box().ToPixels(design);
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  // The canvas holds the device's pixels; the page is laid out in CSS pixels.
  float ratio = cssWidth > 0 ? static_cast<float>(canvas.PixelWidth() / cssWidth) : 1;
  engine::Vec2 origin{static_cast<float>(CanvasLeft()), static_cast<float>(CanvasTop())};
  return {origin + pixels.center * (1 / ratio), pixels.size * (1 / ratio)};
}

}  // namespace app
