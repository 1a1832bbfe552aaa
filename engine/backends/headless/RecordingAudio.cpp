/*
 * Plays and volume changes are stored in members before being forwarded to the optional speaker.
 * StopEffects only forwards, so effects already recorded stay listed until TakeEffects.
 */
#include "engine/backends/headless/RecordingAudio.h"

namespace engine {

void RecordingAudio::PlayEffect(const std::string& clip, float volume) {
  effects_.push_back({clip, volume});
  if (speaker_) speaker_->PlayEffect(clip, volume);
}

void RecordingAudio::StopEffects() {
  if (speaker_) speaker_->StopEffects();
}

void RecordingAudio::PlayMusic(const std::string& clip, bool loop) {
  music_ = clip;
  if (speaker_) speaker_->PlayMusic(clip, loop);
}

void RecordingAudio::SetListenerVolume(float volume) {
  listenerVolume_ = volume;
  if (speaker_) speaker_->SetListenerVolume(volume);
}

std::vector<RecordingAudio::Played> RecordingAudio::TakeEffects() {
  std::vector<Played> taken;
  // Swapping with an empty vector hands the list over and leaves effects_ empty.
  taken.swap(effects_);
  return taken;
}

}  // namespace engine
