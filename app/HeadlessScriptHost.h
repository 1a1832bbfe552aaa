#pragma once

#include "app/ScriptHost.h"
#include "engine/backends/headless/HeadlessHost.h"

namespace app {

// The driver's view of the headless host.
class HeadlessScriptHost : public ScriptHost {
 public:
  HeadlessScriptHost(engine::HeadlessHost::Settings settings,
                     const engine::BehaviourRegistry& registry);

  engine::Engine& GetEngine() override { return host_.GetEngine(); }
  void Advance(double seconds) override { host_.Advance(seconds); }
  void Restart() override;
  void SetClockLocal(int64_t localTicks) override { host_.Clock().SetLocal(localTicks); }
  void ShiftClock(int64_t ticks) override { host_.Clock().Shift(ticks); }
  void SetUtcOffset(int seconds) override { host_.SetUtcOffset(seconds); }
  std::vector<std::string> TakeSounds() override;
  std::vector<std::string> TakeLinks() override;
  std::vector<std::string> TakeScores() override;
  bool Shot(const std::string& file, std::string& error) override;
  engine::ScriptedGameServices* ScriptedServices() override { return host_.Scripted(); }

  engine::HeadlessHost& Host() { return host_; }

  // What a host of the game did, as the driver prints it; for every host that runs one.
  static void RestartGame(engine::HeadlessHost& host);
  static std::vector<std::string> SoundsOf(engine::HeadlessHost& host);
  static std::vector<std::string> ScoresOf(engine::HeadlessHost& host);

 private:
  engine::HeadlessHost host_;
};

}  // namespace app
