#include "engine/backends/headless/RecordingAudio.h"

namespace engine {

void RecordingAudio::PlayEffect(const std::string& clip, float volume) {
  effects_.push_back({clip, volume});
}

void RecordingAudio::PlayMusic(const std::string& clip, bool) {
  music_ = clip;
}

std::vector<RecordingAudio::Played> RecordingAudio::TakeEffects() {
  std::vector<Played> taken;
  taken.swap(effects_);
  return taken;
}

}  // namespace engine
