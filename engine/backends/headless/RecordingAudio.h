#pragma once

#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace engine {

// Remembers what was played, for scripts and tests, and passes it on to a speaker when the host
// has one.
class RecordingAudio : public Audio {
 public:
  struct Played {
    std::string clip;
    float volume;
  };

  void SetSpeaker(Audio* speaker) { speaker_ = speaker; }

  void PlayEffect(const std::string& clip, float volume) override;
  void StopEffects() override;
  void PlayMusic(const std::string& clip, bool loop) override;
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return listenerVolume_; }

  // The effects played since the last call.
  std::vector<Played> TakeEffects();
  const std::string& Music() const { return music_; }

 private:
  Audio* speaker_ = nullptr;
  std::vector<Played> effects_;
  std::string music_;
  float listenerVolume_ = 1;
};

}  // namespace engine
