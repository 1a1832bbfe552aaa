/*
 * Gives the rest of the game one place to play sounds, reached through Instance and passed on to
 * the platform's audio. Awake registers the object, so Instance is null before that and after its
 * destruction.
 */
#include "game/controllers/common/AudioManager.h"

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "game/controllers/common/ProcessState.h"

namespace game {

AudioManager*& AudioManager::Instance = ProcessState::Current().audioManager;

void AudioManager::Bind(engine::Binder& binder) {
  // Each pair carries a pointer to the member, so the binder works on the field itself. The first
  // pair names its type, which lets the bare braces after it convert to the same one.
  for (auto [field, clip] : {std::pair{"click", &click},
                             {"trash", &trash},
                             {"makeHandmadeShoe", &makeHandmadeShoe},
                             {"robotMakeNewShoe", &robotMakeNewShoe},
                             {"unlockBlueprint", &unlockBlueprint},
                             {"slowDown", &slowDown},
                             {"speedUp", &speedUp},
                             {"wallSlideIn", &wallSlideIn},
                             {"wallSlideOut", &wallSlideOut},
                             {"music", &music}}) {
    binder.Value(field, *clip);
  }
}

void AudioManager::Awake() {
  Instance = this;
}

void AudioManager::Start() {
  // The music plays as the scene sets it up; no rule drives it.
  if (!music.empty()) GetEngine().GetPlatform().audio->PlayMusic(music, true);
}

void AudioManager::OnDestroy() {
  // Cleared only while it still points here, so a newer manager that has registered itself stays
  // in place.
  if (Instance == this) Instance = nullptr;
}

void AudioManager::PlaySFX(const std::string& clip, float volume) {
  GetEngine().GetPlatform().audio->PlayEffect(clip, volume);
}

void AudioManager::StopSFX() {
  GetEngine().GetPlatform().audio->StopEffects();
}

}  // namespace game
