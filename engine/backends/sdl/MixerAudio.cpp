#include "engine/backends/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kEffectChannels = 16;
// Music sits under the effects.
constexpr float kMusicLevel = 0.45f;

// Maps 0..1 onto SDL_mixer's 0..128, clamping first: 0.5 gives 64, and 1.5 gives 128.
int MixerLevel(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::string MixerAudio::FileOf(const std::string& name) const {
  // A clip is Ogg Vorbis where that is smaller (the browser build's), else a WAV.
  std::string ogg = directory_ + "/" + name + ".ogg";
  if (SDL_RWops* file = SDL_RWFromFile(ogg.c_str(), "rb")) {
    SDL_RWclose(file);
    return ogg;
  }
  return directory_ + "/" + name + ".wav";
}

MixerAudio::MixerAudio(std::string soundsDirectory, bool openNow)
    : directory_(std::move(soundsDirectory)) {
  if (openNow) Open();
}

void MixerAudio::Open() {
  if (tried_) return;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kEffectChannels);
  SetListenerVolume(listenerVolume_);
  if (!waitingMusic_.empty()) PlayMusic(waitingMusic_, waitingMusicLoops_);
  waitingMusic_.clear();
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops before the chunks and music it reads from are freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : clips_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  // A missing file stays silent, and is not looked for again.
  Mix_Chunk* chunk = Mix_LoadWAV(FileOf(name).c_str());
  clips_[name] = chunk;
  return chunk;
}

void MixerAudio::PlayEffect(const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  // The channel is known only once playing starts, and it may still hold an earlier effect's
  // volume. When all channels are busy the result is -1 and the effect is dropped.
  if (channel >= 0) Mix_Volume(channel, MixerLevel(volume));
}

void MixerAudio::StopEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void MixerAudio::PlayMusic(const std::string& clip, bool loop) {
  if (!open_) {
    // Asked for before the device opens: it plays from then on.
    if (!tried_) {
      waitingMusic_ = clip;
      waitingMusicLoops_ = loop;
    }
    return;
  }
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(FileOf(clip).c_str());
  if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::SetListenerVolume(float volume) {
  // Remembered even without a device, so ListenerVolume still answers with the last value set.
  listenerVolume_ = volume;
  if (!open_) return;
  // The master volume scales every effect channel, already playing or not; music has its own.
  Mix_MasterVolume(MixerLevel(volume));
  Mix_VolumeMusic(MixerLevel(volume * kMusicLevel));
}

}  // namespace engine
