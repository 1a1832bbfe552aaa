/*
 * Keeps a running average of the frame time in Update and draws it as text in OnGUI.
 */
#include "game/controllers/common/FPSDisplay.h"

#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/Gui.h"

namespace game {

namespace {

constexpr engine::Color kRed{255, 0, 0, 255};

// A number rounded to `decimals` places, halves away from zero, with the device's mark.
std::string Fixed(double value, int decimals, const std::string& decimalSeparator) {
  double scale = std::pow(10.0, decimals);
  long long scaled = std::llround(value * scale);
  std::string digits = std::to_string(std::llabs(scaled));
  if (decimals > 0) {
    // Pads with zeros so a digit stands before the separator: 0.3 at one place scales to "3",
    // becomes "03", then "0.3".
    if (digits.size() <= static_cast<size_t>(decimals)) {
      digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<size_t>(decimals), decimalSeparator);
  }
  // The sign comes from the rounded number, so -0.04 at one place gives "0.0" without a minus.
  return (scaled < 0 ? "-" : "") + digits;
}

}  // namespace

void FPSDisplay::Update() {
  float frame = static_cast<float>(GetEngine().GetFrameTime());
  // Moves a tenth of the way to the newest frame. From 0, frames of 20 ms give 2 ms, then 3.8 ms,
  // so the reading climbs over the first frames.
  deltaTime += (frame - deltaTime) * kSmoothing;
}

void FPSDisplay::OnGUI(engine::Gui& gui) {
  int height = LineHeight(gui.ScreenHeight());
  engine::GuiStyle style;
  style.fontSize = height;
  style.bold = true;
  style.color = kRed;
  gui.Label(0, 0, gui.ScreenWidth(), height, Text(deltaTime, engine::NumberFormat::Current()),
            style);
}

std::string FPSDisplay::Text(float deltaTime, const engine::NumberFormat& format) {
  float milliseconds = deltaTime * 1000.0f;
  std::string rate = deltaTime > 0 ? Fixed(1.0f / deltaTime, 0, format.decimalSeparator) : "-";
  return Fixed(milliseconds, 1, format.decimalSeparator) + " ms (" + rate + " fps)";
}

}  // namespace game
