#include "game/controllers/Settings.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/platform/FrameRate.h"
#include "engine/scene/Node.h"
#include "game/controllers/Blueprinter.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/QuestionWindow.h"
#include "game/controllers/Robots.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/SoundWall.h"
#include "game/controllers/StaticUI.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/Utils.h"
#include "game/saving/SaveTransfer.h"
#include "game/state/savefile/GameData.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void Settings::Bind(engine::Binder& binder) {
  binder.Ref("settingsBtn", settingsBtn);
  binder.Ref("settingsWindow", settingsWindow);
  binder.Ref("soundWall", soundWall);
  binder.Ref("staticUI", staticUI);
  binder.Ref("robots", robots);
  binder.Ref("shoeSpots", shoeSpots);
  binder.Ref("blueprinter", blueprinter);
  binder.Ref("handmade", handmade);
  binder.Ref("questions", questions);
}

void Settings::Awake() {
  engine::Prefs& prefs = *GetEngine().GetPlatform().prefs;
  Utils::SetNotation(Utils::NotationOfPref(prefs.GetInt(Utils::kNotationPref, 0)));
}

void Settings::Start() {
  saveManager_ = SaveManager::Instance;
  soundToggle_ = &ViewParts::Need(*settingsWindow, "soundToggle");
  frameRateToggle_ = &ViewParts::Need(*settingsWindow, "frameRateToggle");
  numberFormatToggle_ = &ViewParts::Need(*settingsWindow, "numberFormatToggle");
  ViewParts::SetText(&ViewParts::Need(*settingsWindow, "unitNames"), Utils::UgliNamesText());
  transferText_ = &ViewParts::Need(*settingsWindow, "transferText");
  licences_ = &ViewParts::Need(*settingsWindow, "licences");
  auto on = [](engine::Node& node, auto action) {
    engine::Event& click = ViewParts::NeedButton(node, "").onClick;
    click.RemoveAllListeners();
    click.AddListener(action);
  };
  on(*settingsBtn, [this] { ShowSettingsWindow(); });
  on(*soundToggle_, [this] { ToggleSound(); });
  on(*frameRateToggle_, [this] { ToggleFrameRate(); });
  on(*numberFormatToggle_, [this] { ToggleNumberFormat(); });
  on(ViewParts::Need(*settingsWindow, "exportBtn"), [this] { ExportSave(); });
  on(ViewParts::Need(*settingsWindow, "importBtn"), [this] { ImportSave(); });
  ViewParts::BindClose(*settingsWindow, [] {});
}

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
  bool battery =
      engine::FrameRate::Chosen(prefs, engine::FrameRate::kSmooth) == engine::FrameRate::kBattery;
  prefs.SetInt(engine::FrameRate::kPref,
               battery ? engine::FrameRate::kSmooth : engine::FrameRate::kBattery);
  ShowChoices();
}

void Settings::ToggleNumberFormat() {
  const MoneyNotation next = Utils::Notation() == MoneyNotation::kScientific
                                 ? MoneyNotation::kUnitNames
                                 : MoneyNotation::kScientific;
  GetEngine().GetPlatform().prefs->SetInt(Utils::kNotationPref, static_cast<int>(next));
  Utils::SetNotation(next);
  // Windows write their money when they open; what is on screen now is written again here.
  staticUI->UpdateCashUI(false, false);
  staticUI->UpdateMoneyPerMin();
  robots->ShowMoneyTexts();
  shoeSpots->ShowMoneyTexts();
  blueprinter->UpdateUnlockBlueprintButton();
  handmade->ShowMoneyTexts();
  ShowChoices();
}

void Settings::ShowChoices() {
  ViewParts::SetText(soundToggle_, soundWall->SoundOn() ? "Sound: on" : "Sound: off");
  bool battery =
      engine::FrameRate::Chosen(*GetEngine().GetPlatform().prefs, engine::FrameRate::kSmooth) ==
      engine::FrameRate::kBattery;
  ViewParts::SetText(frameRateToggle_,
                     battery ? "Frame rate: 30 (saves battery)" : "Frame rate: 60 a second");
  // The example is written as the room's money is.
  const std::string example = Utils::SufixMoney(1.23e9f, saveManager_->roomId);
  ViewParts::SetText(numberFormatToggle_, Utils::Notation() == MoneyNotation::kScientific
                                              ? "Money: scientific (" + example + ")"
                                              : "Money: unit names (" + example + ")");
}

void Settings::ExportSave() {
  GetEngine().GetPlatform().clipboard->SetText(saveManager_->ExportText());
  Tell("Save copied: paste it somewhere safe");
}

void Settings::ImportSave() {
  std::string text = GetEngine().GetPlatform().clipboard->Text();
  if (text.empty()) {
    Tell("Copy a save first, then tap Import");
    return;
  }
  GameData pasted;
  std::string error;
  std::vector<StatePromises::Fix> repairs;
  if (!SaveTransfer::FromText(text, pasted, error, repairs)) {
    Tell("Not a save the game can load");
    return;
  }
  Tell("");
  questions->Ask(ImportQuestion(*saveManager_, pasted), "Replace", "Keep mine", [this, text] {
    std::string failed;
    // On success the scene starts again from the imported save, and this window with it.
    if (!saveManager_->ImportText(text, failed)) Tell("Not a save the game can load");
  });
}

std::string Settings::ImportQuestion(const GameData& now, const GameData& pasted) {
  auto game = [](const GameData& data) {
    return "room " + std::to_string(data.roomId + 1) + ", " +
           Utils::SufixMoney(data.cash, data.roomId) + " cash";
  };
  return "Replace this game with the pasted one?\nThis game: " + game(now) +
         "\nPasted: " + game(pasted);
}

void Settings::Tell(const std::string& message) {
  ViewParts::SetText(transferText_, message);
}

}  // namespace game
