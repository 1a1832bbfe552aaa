#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/backends/headless/DirectoryResources.h"
#include "engine/backends/headless/FilePrefs.h"
#include "engine/backends/headless/HeadlessClock.h"
#include "engine/backends/headless/MemoryClipboard.h"
#include "engine/backends/headless/RecordingAudio.h"
#include "engine/backends/headless/RecordingLinks.h"
#include "engine/backends/posix/PosixFileSystem.h"
#include "engine/backends/posix/ThreadFileWorker.h"
#include "engine/backends/services/LocalGameServices.h"
#include "engine/backends/services/ScriptedGameServices.h"
#include "engine/platform/FileWorker.h"
#include "engine/platform/SeededRandom.h"

namespace engine {

// Runs the game with no window: a virtual clock, recorded sound and links, a local services
// client. It is how scripts, tests and benchmarks drive the game. A window host drives the same
// core: it hands over its speaker and browser, and draws through the two frame hooks.
class HeadlessHost {
 public:
  struct Settings {
    std::string contentDirectory;
    std::string spritesDirectory;
    std::string dataDirectory;
    uint64_t seed = 1;
    int64_t startUtcTicks = 0;
    std::optional<int> utcOffsetSeconds;
    double framesPerSecond = 60;
    // The scene the app starts with: the boot scene, or another one to look at (the icons).
    int firstScene = 0;
    // The device clock reads the machine's own, paused or not (a person playing), instead
    // of moving with the frames the host has run from `startUtcTicks`.
    bool wallClock = false;
    // The game-services client: the local profile, or one that answers as a test says.
    bool scriptedServices = false;
    LocalGameServices::Settings localServices;
    // Where sound and links go besides being recorded; nowhere when null.
    engine::Audio* speaker = nullptr;
    engine::Links* browser = nullptr;
    // The device's clipboard; without one the process keeps its own.
    engine::Clipboard* clipboard = nullptr;
    // The saves' file steps run on the frame instead of on a writer thread: the browser has
    // no threads, and a test may want every step in order.
    bool filesOnFrame = false;
    // The screen's height in design units, as its shape makes it (ScreenLayout): a host that
    // draws says it; with none, a 9:16 screen.
    float screenHeight = ScreenLayout::kShortest;
    // How much of a frame an asynchronous scene load may take (Engine::SetLoadSlice): none
    // builds it whole when asked, as scripts expect; a host that draws gives a slice.
    double loadSlice = 0;
    // Called with the first scene loaded and its scene loads not yet finished, so a host that
    // draws can show the boot scene for one frame.
    std::function<void(Engine&)> afterBoot;
    // Called after every frame.
    std::function<void(Engine&)> afterFrame;
  };

  HeadlessHost(Settings settings, const BehaviourRegistry& registry);
  ~HeadlessHost();

  // Starts the app: builds the services and the engine and loads the first scene.
  void Start();
  // Ends the app as the OS kills it: no pause step, nothing saved (a save already handed to
  // the writer is finished first, as the app had asked for it before).
  void Kill();
  bool Running() const { return engine_ != nullptr; }
  // Runs the game for `seconds` of real time, frame by frame; the last frame is shortened so
  // the run ends exactly there.
  void Advance(double seconds);
  // One frame.
  void Frame(double seconds);
  // The screen changed shape: the game follows it, now and after a restart.
  void SetScreenHeight(float height);
  // The device moves to another time zone (a fixed offset, or the machine's own rules).
  void SetUtcOffset(std::optional<int> seconds);

  Engine& GetEngine() { return *engine_; }
  HeadlessClock& Clock() { return *clock_; }
  RecordingAudio& Audio() { return audio_; }
  RecordingLinks& Links() { return links_; }
  DeferredGameServices& Services() { return *services_; }
  // The scripted client, when the host runs one; null with the local client.
  ScriptedGameServices* Scripted() { return scripted_.get(); }
  MemoryClipboard& GetClipboard() { return clipboard_; }
  Prefs& Preferences() { return *prefs_; }
  Resources& Sprites() { return resources_; }
  FileSystem& Files() { return *files_; }
  // Another file layer (a test's, failing on purpose) for the next start.
  void UseFiles(FileSystem& files) { files_ = &files; }
  // Where the saves are written; Finish waits for them (and tells what failed).
  FileWorker& FileWork() { return *fileWorker_; }
  const Settings& GetSettings() const { return settings_; }

 private:
  Settings settings_;
  const BehaviourRegistry& registry_;
  DirectoryResources resources_;
  RecordingAudio audio_;
  RecordingLinks links_;
  MemoryClipboard clipboard_;
  PosixFileSystem posixFiles_;
  FileSystem* files_ = &posixFiles_;
  // Outlives the engine, so the game's last save can finish as it goes.
  std::unique_ptr<FileWorker> fileWorker_;
  std::unique_ptr<HeadlessClock> clock_;
  std::unique_ptr<FilePrefs> prefs_;
  std::unique_ptr<LocalGameServices> local_;
  // The device's account outlives the app: kept through Kill and Start.
  std::unique_ptr<ScriptedGameServices> scripted_;
  DeferredGameServices* services_ = nullptr;
  std::unique_ptr<SeededRandom> random_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
