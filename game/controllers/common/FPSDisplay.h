#pragma once

#include <string>

#include "engine/platform/NumberFormat.h"
#include "engine/scene/Behaviour.h"

namespace game {

// The frame-time overlay: the smoothed duration of a frame and the rate it makes, in red at
// the top left of the screen. It measures real frames, so the hourglass leaves it alone.
class FPSDisplay : public engine::Behaviour {
 public:
  // The weight of the newest frame in the running average.
  static constexpr float kSmoothing = 0.1f;

  // The smoothed frame duration in seconds; 0 until a frame has been measured.
  float deltaTime = 0;

  void Update() override;
  void OnGUI(engine::Gui& gui) override;

  // "16.7 ms (60 fps)" in the device's number format; the rate is a dash until a frame has
  // been measured.
  static std::string Text(float deltaTime, const engine::NumberFormat& format);
  // The font size and the line's height for a screen this many pixels high.
  static int LineHeight(int screenHeight) { return screenHeight * 2 / 100; }
};

}  // namespace game
