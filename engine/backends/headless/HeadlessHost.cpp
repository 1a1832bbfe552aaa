#include "engine/backends/headless/HeadlessHost.h"

#include <algorithm>

#include "engine/platform/DateTime.h"
#include "engine/platform/InlineFileWorker.h"

namespace engine {

HeadlessHost::HeadlessHost(Settings settings, const BehaviourRegistry& registry)
    : settings_(std::move(settings)),
      registry_(registry),
      resources_(settings_.spritesDirectory),
      clock_(std::make_unique<HeadlessClock>(settings_.startUtcTicks, settings_.utcOffsetSeconds)) {
  if (settings_.filesOnFrame) {
    fileWorker_ = std::make_unique<InlineFileWorker>();
  } else {
    fileWorker_ = std::make_unique<ThreadFileWorker>();
  }
}

HeadlessHost::~HeadlessHost() {
  Kill();
}

void HeadlessHost::Start() {
  if (engine_) return;
  files_->MakeDirectories(settings_.dataDirectory);
  prefs_ = std::make_unique<FilePrefs>(*files_, settings_.dataDirectory);
  if (settings_.scriptedServices) {
    if (!scripted_) scripted_ = std::make_unique<ScriptedGameServices>();
    services_ = scripted_.get();
  } else {
    local_ = std::make_unique<LocalGameServices>(*files_, settings_.dataDirectory,
                                                 settings_.localServices);
    services_ = local_.get();
  }
  random_ = std::make_unique<SeededRandom>(settings_.seed);
  audio_.SetSpeaker(settings_.speaker);
  audio_.SetListenerVolume(1);
  links_.SetBrowser(settings_.browser);
  clipboard_.SetDevice(settings_.clipboard);

  Platform platform;
  platform.clock = clock_.get();
  platform.prefs = prefs_.get();
  platform.links = &links_;
  platform.clipboard = &clipboard_;
  platform.audio = &audio_;
  platform.services = services_;
  platform.random = random_.get();
  platform.resources = &resources_;
  platform.files = files_;
  platform.fileWorker = fileWorker_.get();
  platform.dataDirectory = settings_.dataDirectory;
  engine_ = std::make_unique<Engine>(platform, registry_, settings_.contentDirectory);
  // Nothing is drawn: poses are worked out when a script or test looks.
  engine_->SetVisualsEveryFrame(false);
  engine_->SetLoadSlice(settings_.loadSlice);
  Engine* engine = engine_.get();
  if (settings_.wallClock) {
    // From here on the device clock reads the machine's own.
    int64_t base = clock_->NowUtcTicks();
    clock_->SetElapsedSource([base] {
      return static_cast<double>(HeadlessClock::SystemUtcTicks() - base) / kTicksPerSecond;
    });
  } else {
    clock_->SetElapsedSource([engine] { return engine->GetScheduler().RealTime(); });
  }
  engine_->SetScreenHeight(settings_.screenHeight);
  engine_->Boot(settings_.firstScene);
  if (settings_.afterBoot) settings_.afterBoot(*engine_);
  // The main scene is up before the first command.
  engine_->FinishLoads();
}

void HeadlessHost::SetScreenHeight(float height) {
  settings_.screenHeight = height;
  if (engine_) engine_->SetScreenHeight(height);
}

void HeadlessHost::Kill() {
  if (!engine_) return;
  // The device clock runs on while the app is gone.
  auto next = std::make_unique<HeadlessClock>(clock_->NowUtcTicks(), settings_.utcOffsetSeconds);
  engine_.reset();
  // What the game handed over before it went is on the disk before anything starts again.
  fileWorker_->Finish();
  clock_ = std::move(next);
  // A killed app hears no answers to what it asked.
  if (scripted_) scripted_->DropPending();
}

void HeadlessHost::SetUtcOffset(std::optional<int> seconds) {
  settings_.utcOffsetSeconds = seconds;
  clock_->SetUtcOffset(seconds);
}

void HeadlessHost::Frame(double seconds) {
  services_->DeliverPending();
  engine_->Step(seconds);
  if (settings_.afterFrame) settings_.afterFrame(*engine_);
}

void HeadlessHost::Advance(double seconds) {
  if (!engine_ || !(seconds > 0)) return;
  const double frame = 1.0 / settings_.framesPerSecond;
  const double end = engine_->GetScheduler().RealTime() + seconds;
  while (engine_) {
    double left = end - engine_->GetScheduler().RealTime();
    if (left <= 0) break;
    // A sliver of a frame left by rounding joins the frame before it.
    Frame(left <= frame * (1 + 1e-9) ? left : frame);
  }
}

}  // namespace engine
