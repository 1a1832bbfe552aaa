/*
 * Runs the headless game for one test on a data directory of its own and fails the test at the
 * first step that breaks a promise. SetUp fills the registry and turns rule checking on,
 * StartWithFile writes the save and builds the host, and Paste, WaitForTheLine and Play all use
 * that host, so they need a start first. A break inside a rule arrives through a callback during
 * the step; Play looks at it when the step is over.
 */
#include "tests/promises/PlayFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/controllers/common/SaveManager.h"
#include "game/rules/state/RuleRunner.h"
#include "game/saving/SaveTransfer.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "game/wiring/GameRegistry.h"

namespace game::testing {

void PlayFixture::SetUp() {
  // The process id keeps shards that run side by side apart. A parameterised test's name holds a
  // slash, so the path can gain a level, which create_directories makes.
  dataDirectory_ = std::filesystem::temp_directory_path() /
                   ("solemill-promises-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dataDirectory_);
  GameRegistry::RegisterBehaviours(registry_);
  RuleRunner::SetChecking(true);
  RuleRunner::OnBroken([this](const std::string& broken) {
    // Nothing empties this again, so after one break a later Play in the same test fails at its
    // first step.
    if (ruleBroke_.empty()) ruleBroke_ = broken;
  });
}

void PlayFixture::TearDown() {
  Stop();
  // The callback holds this fixture, so it is taken away before the fixture goes.
  RuleRunner::OnBroken(nullptr);
  std::filesystem::remove_all(dataDirectory_);
}

void PlayFixture::Stop() {
  host_.reset();
  GameRegistry::ResetProcessState();
}

void PlayFixture::StartWithFile(const std::vector<uint8_t>& bytes, uint64_t seed, double fps) {
  Stop();
  std::filesystem::remove_all(dataDirectory_);
  std::filesystem::create_directories(dataDirectory_);
  if (!bytes.empty()) {
    // The stream is a temporary, closed at the end of the statement, so the file is whole before
    // the host starts.
    std::ofstream((dataDirectory_ / "zarn.data").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
  settings.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
  settings.dataDirectory = dataDirectory_.string();
  settings.seed = seed;
  settings.startUtcTicks = kStartUtc;
  settings.utcOffsetSeconds = 3600;
  settings.framesPerSecond = fps;
  host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
  host_->Start();
}

void PlayFixture::WaitForTheLine() {
  RandomPlayer(*host_).WaitForTheLine();
}

void PlayFixture::StartWith(const GameData& data, uint64_t seed) {
  StartWithFile(SaveFileCodec::Encode(data), seed);
}

void PlayFixture::Paste(const GameData& data) {
  std::string error;
  ASSERT_TRUE(SaveManager::Instance);
  ASSERT_TRUE(SaveManager::Instance->ImportText(SaveTransfer::ToText(data), error)) << error;
  host_->GetEngine().FinishLoads();
  RandomPlayer(*host_).WaitForTheLine();
}

bool PlayFixture::Play(Choices& choices, int steps, const std::string& what) {
  RandomPlayer player(*host_);
  std::vector<std::string> done;
  for (int step = 0; step < steps; ++step) {
    done.push_back(player.Step(choices));
    std::string broken = ruleBroke_.empty() ? BrokenNow() : "a rule broke it: " + ruleBroke_;
    if (broken.empty()) continue;
    std::string account;
    for (const std::string& line : done)
      account += "\n  " + line;
    ADD_FAILURE() << what << ": after step " << step + 1 << " " << broken << account;
    return false;
  }
  return true;
}

std::vector<uint8_t> PlayFixture::ReadFile(const std::string& name) const {
  std::ifstream in((dataDirectory_ / name).string(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> PlayFixture::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dataDirectory_))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no set order; sorting lets tests compare the names.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace game::testing
