/*
 * Runs the settings window. Start finds the window's parts by name and gives each button its
 * handler. The two toggles change their setting first and then call ShowChoices, which reads the
 * sound wall and the preferences again, so the labels come from the settings themselves and not
 * from a copy kept here. Export and import carry the save as text through the platform clipboard
 * and report through Tell. Start has to run before the other methods, since it fills the pointers
 * they use.
 */
#include "game/controllers/Settings.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/platform/FrameRate.h"
#include "engine/scene/Node.h"
#include "game/controllers/SoundWall.h"
#include "game/controllers/common/SaveManager.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void Settings::Bind(engine::Binder& binder) {
  binder.Ref("settingsBtn", settingsBtn);
  binder.Ref("settingsWindow", settingsWindow);
  binder.Ref("soundWall", soundWall);
}

void Settings::Start() {
  saveManager_ = SaveManager::Instance;
  soundToggle_ = &ViewParts::Need(*settingsWindow, "soundToggle");
  frameRateToggle_ = &ViewParts::Need(*settingsWindow, "frameRateToggle");
  transferText_ = &ViewParts::Need(*settingsWindow, "transferText");
  licences_ = &ViewParts::Need(*settingsWindow, "licences");
  // Clearing the old listeners first leaves each button with exactly one action; a toggle handler
  // added twice would switch and switch back in one tap.
  auto on = [](engine::Node& node, auto action) {
    engine::Event& click = ViewParts::NeedButton(node, "").onClick;
    click.RemoveAllListeners();
    click.AddListener(action);
  };
  on(*settingsBtn, [this] { ShowSettingsWindow(); });
  on(*soundToggle_, [this] { ToggleSound(); });
  on(*frameRateToggle_, [this] { ToggleFrameRate(); });
  on(ViewParts::Need(*settingsWindow, "exportBtn"), [this] { ExportSave(); });
  on(ViewParts::Need(*settingsWindow, "importBtn"), [this] { ImportSave(); });
  ViewParts::BindClose(*settingsWindow, [] {});
}

// The labels, the message line and the scroll position are reset before the window becomes active,
// so it never opens on the result of an earlier export or import.
void Settings::ShowSettingsWindow() {
  ShowChoices();
  Tell("");
  if (engine::ScrollList* list = licences_->GetScrollList()) list->ResetScroll();
  settingsWindow->SetActive(true);
}

void Settings::ToggleSound() {
  if (soundWall->SoundOn()) {
    soundWall->MuteSounds();
  } else {
    soundWall->UnmuteSounds();
  }
  ShowChoices();
}

void Settings::ToggleFrameRate() {
  engine::Prefs& prefs = *GetEngine().GetPlatform().prefs;
  // The new value is the opposite of the current choice: battery goes to smooth, anything else
  // goes to battery.
  bool battery =
      engine::FrameRate::Chosen(prefs, engine::FrameRate::kSmooth) == engine::FrameRate::kBattery;
  prefs.SetInt(engine::FrameRate::kPref,
               battery ? engine::FrameRate::kSmooth : engine::FrameRate::kBattery);
  ShowChoices();
}

void Settings::ShowChoices() {
  ViewParts::SetText(soundToggle_, soundWall->SoundOn() ? "Sound: on" : "Sound: off");
  bool battery =
      engine::FrameRate::Chosen(*GetEngine().GetPlatform().prefs, engine::FrameRate::kSmooth) ==
      engine::FrameRate::kBattery;
  ViewParts::SetText(frameRateToggle_,
                     battery ? "Frame rate: 30 (saves battery)" : "Frame rate: 60 a second");
}

void Settings::ExportSave() {
  GetEngine().GetPlatform().clipboard->SetText(saveManager_->ExportText());
  Tell("Save copied: paste it somewhere safe");
}

void Settings::ImportSave() {
  std::string text = GetEngine().GetPlatform().clipboard->Text();
  // An empty clipboard ends here, before ImportText is called, so the player gets a hint and the
  // running game is left alone.
  if (text.empty()) {
    Tell("Copy a save first, then tap Import");
    return;
  }
  std::string error;
  // On success the scene starts again from the imported save, and this window with it.
  if (!saveManager_->ImportText(text, error)) Tell("Not a save the game can load");
}

void Settings::Tell(const std::string& message) {
  ViewParts::SetText(transferText_, message);
}

}  // namespace game
