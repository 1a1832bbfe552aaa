#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

class Handmade;

// The panel behind the flower next to the door: the flower slides it out and back, and its
// sound control mutes or unmutes the whole game. The choice is kept in the "sound" preference
// and applied at every start of the main scene, before the first frame.
class SoundWall : public engine::Behaviour {
 public:
  static constexpr const char* kSoundKey = "sound";

  // The wall with its clips "SoundWallShow" and "SoundWallHide"; it holds the sound control
  // `soundBtn`, whose parts are the sound-on marker `soundOn` with its animated part `waves`,
  // and the sound-off marker `soundOff`.
  engine::Node* soundWall = nullptr;
  // The flower on the heads-up bar, with its clips "FlowerOpen" and "FlowerClose"; a tap on it
  // slides the wall.
  engine::Node* flower = nullptr;
  // The workshop's view, with its clips "HandmadeHide" and "HandmadeUnHide".
  engine::Node* handmade = nullptr;
  // The workshop's controller, whose presses the wall holds off while it is out.
  Handmade* workshop = nullptr;
  bool soundWallVisible = false;

  void Bind(engine::Binder& binder) override;
  void Start() override;

  void ShowHideSoundWall();
  void MuteSounds();
  void UnmuteSounds();

  // What a stored "sound" value means: only 0 mutes.
  static bool IsMuted(int stored) { return stored == 0; }
  // The "sound" preference as it stands: on unless a 0 is stored.
  bool SoundOn() const;

 private:
  void ShowMuted(bool muted);

  engine::Node* soundOn_ = nullptr;
  engine::Node* soundOff_ = nullptr;
  engine::Node* waves_ = nullptr;
};

}  // namespace game
