#pragma once

#include "engine/platform/Prefs.h"

namespace engine {

// The frame rate a player may choose to spare the battery (30 or 60 a second), kept in the
// preferences; the window and browser hosts read it as they run.
struct FrameRate {
  static constexpr const char* kPref = "frameRate";
  static constexpr int kBattery = 30;
  static constexpr int kSmooth = 60;

  // The player's choice when there is one, else the host's own rate.
  static double Chosen(const Prefs& prefs, double hostRate) {
    int chosen = prefs.GetInt(kPref, 0);
    return chosen == kBattery || chosen == kSmooth ? chosen : hostRate;
  }
};

}  // namespace engine
