#pragma once

#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace engine {

// Audio with no speaker: remembers what was played, for scripts and tests.
class RecordingAudio : public Audio {
 public:
  struct Played {
    std::string clip;
    float volume;
  };

  void PlayEffect(const std::string& clip, float volume) override;
  void StopEffects() override {}
  void PlayMusic(const std::string& clip, bool loop) override;
  void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
  float ListenerVolume() const override { return listenerVolume_; }

  // The effects played since the last call.
  std::vector<Played> TakeEffects();
  const std::string& Music() const { return music_; }

 private:
  std::vector<Played> effects_;
  std::string music_;
  float listenerVolume_ = 1;
};

}  // namespace engine
