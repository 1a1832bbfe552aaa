/*
 * Slides the sound wall out and back, and mutes the game through the listener's volume, 0 or 1,
 * rather than sound by sound. The two mute methods change the stored preference, the markers and
 * the volume together, while Start reads the preference back. The sound button decides by the
 * sound-on marker, so that marker has to agree with the preference.
 */
#include "game/controllers/SoundWall.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/common/AudioManager.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

constexpr float kSlideVolume = 0.4f;

// Fails while binding, with the node's path in the message, instead of on a null button later.
engine::Button& ButtonOf(engine::Node& node) {
  if (!node.GetButton()) throw engine::ContentError(node.PathName() + " has no button");
  return *node.GetButton();
}

}  // namespace

void SoundWall::Bind(engine::Binder& binder) {
  binder.Ref("soundWall", soundWall);
  binder.Ref("flower", flower);
  binder.Ref("handmade", handmade);
  binder.Ref("workshop", workshop);
  engine::Node& soundBtn = ViewParts::Need(*soundWall, "soundBtn");
  soundOn_ = &ViewParts::Need(soundBtn, "soundOn");
  soundOff_ = &ViewParts::Need(soundBtn, "soundOff");
  // Found under the sound-on marker, so hiding that marker hides the waves with it.
  waves_ = &ViewParts::Need(*soundOn_, "waves");
  ButtonOf(*flower).onClick.AddListener([this] { ShowHideSoundWall(); });
  // One control: it mutes while the sound-on marker shows and unmutes otherwise.
  ButtonOf(soundBtn).onClick.AddListener([this] {
    if (soundOn_->ActiveSelf()) {
      MuteSounds();
    } else {
      UnmuteSounds();
    }
  });
}

void SoundWall::Start() {
  engine::Prefs& prefs = *GetEngine().GetPlatform().prefs;
  // The first start stores the default, so the key exists from then on.
  if (!prefs.HasKey(kSoundKey)) prefs.SetInt(kSoundKey, 1);
  if (!IsMuted(prefs.GetInt(kSoundKey, 1))) return;
  // The volume is left alone otherwise: a mute made earlier in this process still holds.
  ShowMuted(true);
  GetEngine().GetPlatform().audio->SetListenerVolume(0);
}

void SoundWall::ShowHideSoundWall() {
  // The old state picks the clips below, after the flag has already been flipped. On the first tap
  // it is false: the wall slides out and the workshop's presses are held off; the second tap
  // reverses both.
  bool wasVisible = soundWallVisible;
  soundWallVisible = !wasVisible;
  AudioManager* audio = AudioManager::Instance;
  if (!wasVisible) {
    ViewParts::Play(soundWall, "SoundWallShow");
    ViewParts::Play(flower, "FlowerOpen");
    // The slide does not depend on sound: without an audio manager the clips still play.
    if (audio) audio->PlaySFX(audio->wallSlideIn, kSlideVolume);
    ViewParts::Play(handmade, "HandmadeHide");
  } else {
    ViewParts::Play(soundWall, "SoundWallHide");
    ViewParts::Play(flower, "FlowerClose");
    if (audio) audio->PlaySFX(audio->wallSlideOut, kSlideVolume);
    ViewParts::Play(handmade, "HandmadeUnHide");
  }
  workshop->disableHandmade = !wasVisible;
}

bool SoundWall::SoundOn() const {
  return !IsMuted(GetEngine().GetPlatform().prefs->GetInt(kSoundKey, 1));
}

void SoundWall::MuteSounds() {
  GetEngine().GetPlatform().prefs->SetInt(kSoundKey, 0);
  ShowMuted(true);
  GetEngine().GetPlatform().audio->SetListenerVolume(0);
}

void SoundWall::UnmuteSounds() {
  GetEngine().GetPlatform().prefs->SetInt(kSoundKey, 1);
  ShowMuted(false);
  GetEngine().GetPlatform().audio->SetListenerVolume(1);
}

void SoundWall::ShowMuted(bool muted) {
  soundOn_->SetActive(!muted);
  soundOff_->SetActive(muted);
  // The animator is optional. Unmuting starts the clip only after the marker above it is active
  // again.
  if (engine::Animator* animator = waves_->GetAnimator()) {
    if (muted) {
      animator->Stop();
    } else {
      animator->PlayDefault();
    }
  }
}

}  // namespace game
