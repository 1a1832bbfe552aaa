#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class SaveManager;

// The settings window, one tap from the heads-up bar: sound on or off, the frame rate (60, or
// 30 to spare the battery), the save carried out and back as text through the clipboard, and
// the licences of the font and libraries the game ships.
class Settings : public engine::Behaviour {
 public:
  // The "sound" preference: 0 muted, anything else sound on (the sound wall keeps the same).
  static constexpr const char* kSoundPref = "sound";

  engine::Node* settingsBtn = nullptr;
  engine::Node* settingsWindow = nullptr;

  void Bind(engine::Binder& binder) override;
  void Start() override;

  void ShowSettingsWindow();
  void ToggleSound();
  void ToggleFrameRate();
  // The save as text onto the clipboard.
  void ExportSave();
  // A save from the clipboard: the game goes on from it, or the reason it cannot is shown.
  void ImportSave();

 private:
  bool SoundOn() const;
  void ShowChoices();
  void Tell(const std::string& message);

  SaveManager* saveManager_ = nullptr;
  engine::Node* soundToggle_ = nullptr;
  engine::Node* frameRateToggle_ = nullptr;
  engine::Node* transferText_ = nullptr;
  engine::Node* licences_ = nullptr;
};

}  // namespace game
