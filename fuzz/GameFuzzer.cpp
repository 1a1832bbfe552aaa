// libFuzzer target for the whole way from a file to a game: the input's save is decoded and put
// right, and must then keep every promise (a second repair finds nothing); it is loaded into a
// headless game (pasted in, or now and then as the save file of a new start) and played for a
// few steps drawn from the rest of the input; after the load and after every step the promises
// must hold, and no rule may break one.
//
// Input: two bytes (little-endian) giving the length of the save, the save, then the steps.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include <unistd.h>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/state/RuleRunner.h"
#include "game/rules/state/StatePromises.h"
#include "game/saving/SaveTransfer.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "game/wiring/GameRegistry.h"
#include "tests/promises/RandomPlay.h"

namespace {

using game::testing::Choices;

// The choices of the input's last bytes, four to a choice; none left reads as the first.
class InputChoices : public Choices {
 public:
  explicit InputChoices(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int Range(int low, int high) override {
    if (high <= low) return low;
    uint32_t value = 0;
    for (int i = 0; i < 4 && at_ < bytes_.size(); ++i)
      value |= static_cast<uint32_t>(bytes_[at_++]) << (8 * i);
    return static_cast<int>(low + static_cast<int64_t>(value % static_cast<uint32_t>(high - low)));
  }
  bool Left() const { return at_ < bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "game fuzzer: %s\n", what.c_str());
  __builtin_trap();
}

// One game for the whole run: a start costs a hundred times a pasted save.
struct Game {
  engine::BehaviourRegistry registry;
  std::unique_ptr<engine::HeadlessHost> host;
  std::filesystem::path directory;
  std::string ruleBroke;

  Game() {
    game::GameRegistry::RegisterBehaviours(registry);
    game::RuleRunner::SetChecking(true);
    game::RuleRunner::OnBroken([this](const std::string& broken) {
      if (ruleBroke.empty()) ruleBroke = broken;
    });
    directory = std::filesystem::temp_directory_path() /
                ("solemill-game-fuzzer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
    settings.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
    settings.dataDirectory = directory.string();
    settings.startUtcTicks = 639'335'268'000'000'000;  // 2026-12-22 09:00 UTC
    settings.utcOffsetSeconds = 3600;
    settings.framesPerSecond = 20;
    host = std::make_unique<engine::HeadlessHost>(settings, registry);
    host->Start();
  }

  // The save as the file a new start finds; what earlier starts set aside goes first.
  void StartWith(std::span<const uint8_t> save) {
    host->Kill();
    game::GameRegistry::ResetProcessState();
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      if (entry.path().filename().string().rfind("zarn.data", 0) == 0)
        std::filesystem::remove(entry.path());
    }
    std::ofstream((directory / "zarn.data").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(save.data()), static_cast<long>(save.size()));
    host->Start();
  }

  void Check(const std::string& after) {
    if (!ruleBroke.empty()) Fail("a rule broke a promise " + after + ": " + ruleBroke);
    std::string broken = game::testing::BrokenNow();
    if (!broken.empty()) Fail("a promise is broken " + after + ": " + broken);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t length = std::min<size_t>(size - 2, static_cast<size_t>(data[0] | (data[1] << 8)));
  std::span<const uint8_t> save(data + 2, length);
  InputChoices choices(std::span<const uint8_t>(data + 2 + length, size - 2 - length));

  game::SaveFileCodec::DecodeResult read = game::SaveFileCodec::Decode(save);
  if (!read.ok) return 0;
  game::GameData repaired = read.data;
  game::StatePromises::Repair(repaired);
  std::string broken = game::StatePromises::Broken(repaired);
  if (!broken.empty()) Fail("a repaired record breaks a promise: " + broken);
  game::GameData again = repaired;
  if (!game::StatePromises::Repair(again).empty()) Fail("a second repair put more right");

  static Game game;
  game.ruleBroke.clear();
  if (choices.Range(0, 8) == 0 || !game::SaveManager::Instance) {
    game.StartWith(save);
  } else {
    std::string error;
    std::string text = game::SaveTransfer::Base64(std::string(save.begin(), save.end()));
    if (!game::SaveManager::Instance->ImportText(text, error)) Fail("a save that reads: " + error);
    game.host->GetEngine().FinishLoads();
  }
  game::testing::RandomPlayer player(*game.host);
  player.WaitForTheLine();
  game.Check("after the load");
  for (int step = 0; step < 8 && choices.Left(); ++step) {
    std::string done = player.Step(choices);
    game.Check("after " + done);
  }
  return 0;
}
