#pragma once

#include <string>

namespace engine {

// SDL itself and its image and font libraries, for as long as the host lives.
class SdlRuntime {
 public:
  SdlRuntime() = default;
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
  ~SdlRuntime();

  // With a display for a window, or without one for pictures in memory. False with the
  // reason when SDL cannot start (for a window: no display to open it on).
  bool Start(bool display, std::string& error);

  // The system's language and region ("de_CH"), "en" when it names none.
  static std::string PreferredLocale();
  // The per-app data directory SDL keeps for this user; empty when there is none.
  static std::string PrefPath(const char* app);

 private:
  bool started_ = false;
};

}  // namespace engine
