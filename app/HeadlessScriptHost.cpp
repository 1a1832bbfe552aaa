/*
 * Gives the script driver one way to run the game without a window: the constructor starts the
 * host, and later calls read from or restart that same host. Restarting and the sound and score
 * lists live in static helpers that take a host as argument, so another host of the game can give
 * the same answers.
 */
#include "app/HeadlessScriptHost.h"

#include <cstdio>

#include "game/wiring/GameRegistry.h"

namespace app {

HeadlessScriptHost::HeadlessScriptHost(engine::HeadlessHost::Settings settings,
                                       const engine::BehaviourRegistry& registry)
    : host_(std::move(settings), registry) {
  host_.Start();
}

void HeadlessScriptHost::Restart() {
  RestartGame(host_);
}

std::vector<std::string> HeadlessScriptHost::TakeSounds() {
  return SoundsOf(host_);
}

std::vector<std::string> HeadlessScriptHost::TakeLinks() {
  return host_.Links().TakeOpened();
}

std::vector<std::string> HeadlessScriptHost::TakeScores() {
  return ScoresOf(host_);
}

bool HeadlessScriptHost::Shot(const std::string&, std::string& error) {
  error = "shot needs the window or the offscreen host (no pixels when headless)";
  return false;
}

void HeadlessScriptHost::RestartGame(engine::HeadlessHost& host) {
  host.Kill();
  // The process goes on across a restart, so its state is reset by hand, after the old game has
  // ended and before the new one starts.
  game::GameRegistry::ResetProcessState();
  host.Start();
}

std::vector<std::string> HeadlessScriptHost::SoundsOf(engine::HeadlessHost& host) {
  std::vector<std::string> sounds;
  for (const auto& played : host.Audio().TakeEffects()) {
    char volume[32];
    std::snprintf(volume, sizeof volume, "%g", static_cast<double>(played.volume));
    sounds.push_back(played.clip + "@" + volume);
  }
  return sounds;
}

std::vector<std::string> HeadlessScriptHost::ScoresOf(engine::HeadlessHost& host) {
  std::vector<std::string> scores;
  for (int64_t score : host.Services().TakeScores())
    scores.push_back(std::to_string(score));
  return scores;
}

}  // namespace app
