#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessClock.h"
#include "engine/backends/headless/RecordingAudio.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SeededRandom.h"

namespace engine::testing {

// What test behaviours did, in order.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Sprites that exist by name only: enough for content that names them.
class NamedSprites : public Resources {
 public:
  Sprite Load(const std::string& path) override {
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->path = path;
    sprite->name = path.substr(path.rfind('/') + 1);
    sprite->size = {64, 64};
    return sprite;
  }
  std::vector<Sprite> LoadAll(const std::string&) override { return {}; }
};

// An engine over content written into a fresh folder: scenes.json lists `scenes` (file name,
// text) in build order, and clips.json holds `clips`.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }

  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(directory_);
  }

  void WriteContent(const std::vector<std::pair<std::string, std::string>>& scenes,
                    const std::string& clips = "{}") {
    directory_ = std::filesystem::temp_directory_path() /
                 ("solemill-engine-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
    std::string index = "{\"scenes\": [";
    for (size_t i = 0; i < scenes.size(); ++i) {
      index += (i ? ", \"" : "\"") + scenes[i].first + "\"";
      Write(scenes[i].first, scenes[i].second);
    }
    Write("scenes.json", index + "], \"clips\": [\"clips.json\"]}");
    Write("clips.json", "{\"clips\": " + clips + "}");
  }

  // The engine, with no scene loaded yet.
  Engine& Create() {
    Platform platform;
    platform.clock = &clock_;
    platform.audio = &audio_;
    platform.random = &random_;
    platform.resources = &sprites_;
    engine_ = std::make_unique<Engine>(platform, registry_, directory_.string());
    return *engine_;
  }

  // The engine with its first scene up, as the headless host starts it.
  Engine& Start(int firstScene = 0) {
    Create().Boot(firstScene);
    engine_->FinishLoads();
    return *engine_;
  }

  // Runs frames of `frame` seconds until `seconds` more have passed.
  void Run(double seconds, double frame = 1.0 / 60) {
    double end = engine_->GetScheduler().RealTime() + seconds;
    while (engine_->GetScheduler().RealTime() < end) {
      double left = end - engine_->GetScheduler().RealTime();
      engine_->Step(left <= frame * (1 + 1e-9) ? left : frame);
    }
  }

  Node& At(const std::string& path) {
    engine_->SyncVisuals();
    Node* node = engine_->Find(path);
    if (!node) throw std::runtime_error("no object " + path);
    return *node;
  }

  BehaviourRegistry registry_;
  std::unique_ptr<Engine> engine_;

 private:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(directory_ / name) << text;
  }

  std::filesystem::path directory_;
  HeadlessClock clock_{0, 0};
  RecordingAudio audio_;
  SeededRandom random_{7};
  NamedSprites sprites_;
};

}  // namespace engine::testing
