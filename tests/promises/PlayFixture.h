#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/state/savefile/GameData.h"
#include "tests/promises/RandomPlay.h"

namespace game::testing {

// The real game, headless, started on a save of a test's making, with promise checking on at
// the rules' door: a rule that breaks a promise is recorded, not fatal, so the test can say
// which step did it.
class PlayFixture : public ::testing::Test {
 public:
  // 2026-12-22 09:00 UTC, the device an hour east of it.
  static constexpr int64_t kStartUtc = 639'335'268'000'000'000;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The game started with `bytes` as its save file (none when empty), its random draws seeded;
  // its line starts three seconds later (WaitForTheLine).
  void StartWithFile(const std::vector<uint8_t>& bytes, uint64_t seed, double fps = 60);
  void StartWith(const GameData& data, uint64_t seed);
  // The running game takes `data` as a pasted save: the scene is built again from it, as at a
  // start, without a new process (a scene costs far less than a process).
  void Paste(const GameData& data);
  void Stop();
  void WaitForTheLine();

  // Plays `steps` random steps; after each, the promises must hold. False on the first break,
  // with the steps so far in the failure.
  bool Play(Choices& choices, int steps, const std::string& what);

  std::vector<uint8_t> ReadFile(const std::string& name) const;
  std::vector<std::string> Files() const;

  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::filesystem::path dataDirectory_;
  // The first promise a rule broke while checking, or empty.
  std::string ruleBroke_;
};

}  // namespace game::testing
