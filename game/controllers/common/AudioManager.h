#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

// Plays the game's sound effects on the effects channel.
class AudioManager : public engine::Behaviour {
 public:
  static AudioManager*& Instance;

  // The clips the rules name; content may point them at other sounds.
  std::string click = "click";
  std::string trash = "trash";
  std::string makeHandmadeShoe = "makeHandmadeShoe";
  std::string robotMakeNewShoe = "robotMakeNewShoe";
  std::string unlockBlueprint = "unlockBlueprint";
  std::string slowDown = "slowDown";
  std::string speedUp = "speedUp";
  std::string wallSlideIn = "wallSlideIn";
  std::string wallSlideOut = "wallSlideOut";
  std::string music;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // One play of the clip at `volume` (0 to 1), over whatever already plays.
  void PlaySFX(const std::string& clip, float volume);
  void StopSFX();
};

}  // namespace game
