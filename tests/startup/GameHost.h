#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/platform/DateTime.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/state/RuleRunner.h"
#include "game/wiring/GameRegistry.h"

namespace game::testing {

// The real game, headless, on its own data directory, with the device clock at a known local
// time in a known zone.
class GameHost : public ::testing::Test {
 protected:
  static constexpr const char* kStart = "2026-12-22T10:00:00";

  void SetUp() override {
    dataDirectory_ = std::filesystem::temp_directory_path() /
                     ("solemill-game-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDirectory_);
    GameRegistry::RegisterBehaviours(registry_);
    // Every rule that breaks a promise of the state fails the test (a state a test sets up
    // broken is not the rule's fault).
    RuleRunner::SetChecking(true);
    RuleRunner::OnBroken(
        [](const std::string& broken) { ADD_FAILURE() << "a rule broke a promise: " << broken; });
  }

  void TearDown() override {
    host_.reset();
    RuleRunner::OnBroken(nullptr);
    GameRegistry::ResetProcessState();
    std::filesystem::remove_all(dataDirectory_);
  }

  void Launch(double fps = 60, int utcOffsetSeconds = 3600) {
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
    settings.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
    settings.dataDirectory = dataDirectory_.string();
    settings.utcOffsetSeconds = utcOffsetSeconds;
    settings.startUtcTicks =
        LocalTicks(kStart) - int64_t{utcOffsetSeconds} * engine::kTicksPerSecond;
    settings.framesPerSecond = fps;
    host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
    host_->Start();
  }

  // The app is killed and started again on the same data directory.
  void Relaunch() {
    host_->Kill();
    GameRegistry::ResetProcessState();
    host_->Start();
  }

  static int64_t LocalTicks(const char* iso) {
    return engine::TicksFromCivil(*engine::ParseIsoDateTime(iso));
  }

  engine::Engine& Engine() { return host_->GetEngine(); }
  SaveManager& State() { return *SaveManager::Instance; }
  engine::Node& At(const std::string& path) {
    Engine().SyncVisuals();
    engine::Node* node = Engine().Find(path);
    if (!node) throw std::runtime_error("no object " + path);
    return *node;
  }
  // A room change's way back: the boot scene loaded at once, then the main scene again.
  void ReloadThroughBoot() {
    Engine().LoadScene(0);
    Engine().FinishLoads();
  }

  engine::BehaviourRegistry registry_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::filesystem::path dataDirectory_;
};

}  // namespace game::testing
