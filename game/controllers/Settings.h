#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class SaveManager;
class SoundWall;

// The settings window, one tap from the heads-up bar: sound on or off, the frame rate (60, or
// 30 to spare the battery), the save carried out and back as text through the clipboard, and
// the licences of the font and libraries the game ships.
class Settings : public engine::Behaviour {
 public:
  engine::Node* settingsBtn = nullptr;
  // Sound on or off is the sound wall's own mute, so the preference, the volume and the wall's
  // control always agree.
  SoundWall* soundWall = nullptr;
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
  void ShowChoices();
  void Tell(const std::string& message);

  SaveManager* saveManager_ = nullptr;
  engine::Node* soundToggle_ = nullptr;
  engine::Node* frameRateToggle_ = nullptr;
  engine::Node* transferText_ = nullptr;
  engine::Node* licences_ = nullptr;
};

}  // namespace game
