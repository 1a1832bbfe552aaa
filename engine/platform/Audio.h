#pragma once

#include <string>

namespace engine {

// Sound: one-shot effects on the effects channel, a music channel, and the listener volume
// that scales everything (0 mutes the game).
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayEffect(const std::string& clip, float volume) = 0;
  virtual void StopEffects() = 0;
  virtual void PlayMusic(const std::string& clip, bool loop) = 0;
  virtual void SetListenerVolume(float volume) = 0;
  virtual float ListenerVolume() const = 0;
};

}  // namespace engine
