#pragma once

#include <map>
#include <string>

#include "engine/platform/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound through SDL2_mixer: effects overlap on their own channels, one music track loops
// beside them, and the listener volume scales both. A machine without an audio device gets
// silence: every call still works and nothing is heard.
class MixerAudio : public Audio {
 public:
  // Clips are WAV files named after the clip: "click" is click.wav in the folder. The device
  // opens now or, unless `openNow`, at Open: opening it takes a while, which a page spends
  // after its first picture (the browser plays nothing before the player's first touch).
  explicit MixerAudio(std::string soundsDirectory, bool openNow = true);
  // Opens the device, once; the music asked for before then starts. Effects asked for before
  // then were silent.
  void Open();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  bool HasDevice() const { return open_; }
  // Open has been called (or the device opened at once), whether or not a device answered.
  bool Tried() const { return tried_; }

  void PlayEffect(const std::string& clip, float volume) override;
  void StopEffects() override;
  void PlayMusic(const std::string& clip, bool loop) override;
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return listenerVolume_; }

 private:
  std::string FileOf(const std::string& name) const;
  Mix_Chunk* Clip(const std::string& name);

  std::string directory_;
  bool open_ = false;
  bool tried_ = false;
  std::string waitingMusic_;
  bool waitingMusicLoops_ = false;
  float listenerVolume_ = 1;
  std::map<std::string, Mix_Chunk*> clips_;
  Mix_Music* music_ = nullptr;
};

}  // namespace engine
