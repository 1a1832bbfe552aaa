#pragma once

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchHosts.h"
#include "SdlCallCounts.h"
#include "app/HeadlessScriptHost.h"
#include "app/ScriptDriver.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "game/wiring/GameRegistry.h"

namespace bench {

inline double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  size_t at = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
  return samples[at];
}

inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One frame as a player has it: from the end of the frame before to this one presented (the
// game's frame, the script's touches before it, the picture drawn and shown).
struct FrameRecord {
  double ms = 0;
  double cpuMs = 0;         // the main thread's
  double drawMs = 0;        // of which drawing and showing the picture
  double presentCpuMs = 0;  // the main thread's in SDL_RenderPresent (a software GL copies there)
  uint64_t draws = 0;
  uint64_t batches = 0;  // the draw calls SDL sends for them (SdlCallCounts)
  uint64_t uploads = 0;
  uint64_t uploadBytes = 0;
  std::string during;  // the script line that ran it
};

// The game driven by script lines with every frame drawn and shown, on an offscreen picture or
// in a window (an accelerated renderer where the display has one), each frame recorded.
class DrawnPlay {
 public:
  bool Start(bool window, int width, int height, std::string& error) {
    std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
    if (!sdl_.Start(window, error) || !fonts) return false;
    std::string root = SOLEMILL_SOURCE_DIR;
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
    data_ = mkdtemp(pattern.data());
    engine::SdlCanvas::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.spritesDirectory = root + "/assets/sprites";
    setup.fonts = *fonts;
    canvas_ = window ? engine::SdlCanvas::OpenWindow(setup, error)
                     : engine::SdlCanvas::Offscreen(setup, error);
    if (!canvas_) return false;
    game::GameRegistry::RegisterBehaviours(registry_);
    engine::HeadlessHost::Settings settings;
    settings.contentDirectory = root + "/content";
    settings.spritesDirectory = setup.spritesDirectory;
    settings.dataDirectory = data_;
    settings.utcOffsetSeconds = 0;
    settings.afterBoot = [this](engine::Engine& engine) { Show(engine, false); };
    settings.afterFrame = [this](engine::Engine& engine) { Show(engine, true); };
    host_ = std::make_unique<app::HeadlessScriptHost>(settings, registry_);
    // Started whole, as scripts expect; from then on scenes are made over frames, as the
    // window host makes them for a player.
    host_->Host().GetEngine().SetLoadSlice(engine::Engine::kDrawingLoadSlice);
    driver_ = std::make_unique<app::ScriptDriver>(*host_, [this](const std::string& line) {
      if (line.rfind("error", 0) == 0) {
        std::fprintf(stderr, "%s: %s\n", during_.c_str(), line.c_str());
        ++errors_;
      }
    });
    return true;
  }

  ~DrawnPlay() {
    driver_.reset();
    host_.reset();
    canvas_.reset();
    game::GameRegistry::ResetProcessState();
    if (!data_.empty()) std::filesystem::remove_all(data_);
  }

  engine::HeadlessHost& Host() { return host_->Host(); }
  engine::SdlCanvas& Canvas() { return *canvas_; }

  // Frames from now on are recorded.
  void Record(bool on) {
    recording_ = on;
    last_ = std::chrono::steady_clock::now();
    lastCpu_ = ThreadCpuMs();
    lastCounts_ = SdlCallCounts::Now();
  }
  void Run(const std::string& line) {
    // A wait is logged with the touch before it: "tap X, wait 0.5".
    bool waiting = line.rfind("wait", 0) == 0;
    during_ = waiting && !lastAction_.empty() ? lastAction_ + ", " + line : line;
    if (!waiting) lastAction_ = line;
    driver_->RunLine(line);
  }
  void RunScript(const std::string& file) {
    std::FILE* in = std::fopen(file.c_str(), "r");
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      ++errors_;
      return;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, in)) {
      std::string line = buffer;
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      Run(line);
    }
    std::fclose(in);
  }
  const std::vector<FrameRecord>& Frames() const { return frames_; }
  void ClearFrames() { frames_.clear(); }
  int Errors() const { return errors_; }

 private:
  void Show(engine::Engine& engine, bool frame) {
    auto drawing = std::chrono::steady_clock::now();
    canvas_->Draw(engine);
    double presenting = ThreadCpuMs();
    canvas_->Present();
    if (!frame || !recording_) return;
    auto now = std::chrono::steady_clock::now();
    double cpu = ThreadCpuMs();
    SdlCallCounts counts = SdlCallCounts::Now();
    FrameRecord record;
    record.ms = std::chrono::duration<double, std::milli>(now - last_).count();
    record.cpuMs = cpu - lastCpu_;
    record.drawMs = std::chrono::duration<double, std::milli>(now - drawing).count();
    record.presentCpuMs = cpu - presenting;
    record.draws = counts.draws - lastCounts_.draws;
    record.batches = counts.batches - lastCounts_.batches;
    record.uploads = counts.uploads - lastCounts_.uploads;
    record.uploadBytes = counts.uploadBytes - lastCounts_.uploadBytes;
    record.during = during_;
    frames_.push_back(std::move(record));
    last_ = now;
    lastCpu_ = cpu;
    lastCounts_ = counts;
  }

  engine::SdlRuntime sdl_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
  engine::BehaviourRegistry registry_;
  std::string data_;
  std::unique_ptr<app::HeadlessScriptHost> host_;
  std::unique_ptr<app::ScriptDriver> driver_;
  std::string during_;
  std::string lastAction_;
  bool recording_ = false;
  std::chrono::steady_clock::time_point last_;
  double lastCpu_ = 0;
  SdlCallCounts lastCounts_;
  std::vector<FrameRecord> frames_;
  int errors_ = 0;
};

}  // namespace bench
