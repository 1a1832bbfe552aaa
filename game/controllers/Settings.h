#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/state/savefile/GameData.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class Blueprinter;
class Handmade;
class QuestionWindow;
class Robots;
class SaveManager;
class ShoeSpots;
class SoundWall;
class StaticUI;

// The settings window, one tap from the heads-up bar: sound on or off, the frame rate (60, or
// 30 to spare the battery), how money is written (unit names or scientific) with what the
// made-up unit names stand for, the save carried out and back as text through the clipboard,
// and the licences of the font and libraries the game ships.
class Settings : public engine::Behaviour {
 public:
  engine::Node* settingsBtn = nullptr;
  // Sound on or off is the sound wall's own mute, so the preference, the volume and the wall's
  // control always agree.
  SoundWall* soundWall = nullptr;
  engine::Node* settingsWindow = nullptr;
  // Whatever shows money while the window is open, written again when the notation changes.
  StaticUI* staticUI = nullptr;
  Robots* robots = nullptr;
  ShoeSpots* shoeSpots = nullptr;
  Blueprinter* blueprinter = nullptr;
  Handmade* handmade = nullptr;
  // Asks before an import replaces the game.
  QuestionWindow* questions = nullptr;

  void Bind(engine::Binder& binder) override;
  // The player's notation is taken from the preferences before any money is shown.
  void Awake() override;
  void Start() override;

  void ShowSettingsWindow();
  void ToggleSound();
  void ToggleFrameRate();
  // Unit names <-> scientific, kept in the preferences; every money label follows at once.
  void ToggleNumberFormat();
  // The save as text onto the clipboard.
  void ExportSave();
  // A save from the clipboard: once the player said yes to replacing this game (the question
  // says which room and cash go, and which come), the game goes on from it; or the reason it
  // cannot is shown.
  void ImportSave();
  // The question an import asks: the room and cash of the game it replaces and of the one it
  // brings (rooms counted from 1, as the player sees them).
  static std::string ImportQuestion(const GameData& now, const GameData& pasted);

 private:
  void ShowChoices();
  void Tell(const std::string& message);

  SaveManager* saveManager_ = nullptr;
  engine::Node* soundToggle_ = nullptr;
  engine::Node* frameRateToggle_ = nullptr;
  engine::Node* numberFormatToggle_ = nullptr;
  engine::Node* transferText_ = nullptr;
  engine::Node* licences_ = nullptr;
};

}  // namespace game
