#pragma once

#include "app/ScriptHost.h"

namespace app {

class WebHost;

// The scripted driver on the game running in the page (`window.solemillDriver(line)`), so a
// browser test reads the state with the same commands as the other tests. `wait` runs frames
// at once, on top of the page's own; `rect` is in CSS pixels of the page, where a test touches.
class WebScriptHost : public ScriptHost {
 public:
  explicit WebScriptHost(WebHost& web) : web_(web) {}

  engine::Engine& GetEngine() override;
  void Advance(double seconds) override;
  void Restart() override;
  void SetClockLocal(int64_t localTicks) override;
  void ShiftClock(int64_t ticks) override;
  void SetUtcOffset(int seconds) override;
  // The page plays what the game plays every frame; these are what the last frame left.
  std::vector<std::string> TakeSounds() override;
  std::vector<std::string> TakeLinks() override;
  std::vector<std::string> TakeScores() override;
  bool Shot(const std::string& file, std::string& error) override;
  engine::Rect ToScreen(const engine::Rect& design) override;

 private:
  WebHost& web_;
};

}  // namespace app
