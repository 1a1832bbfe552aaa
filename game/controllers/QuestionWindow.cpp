/*
 * Asks one yes-or-no question at a time: Ask stores the action and shows the window, and the two
 * buttons wired in Start both end in Answer, which hides it and runs the action only for yes.
 */
#include "game/controllers/QuestionWindow.h"

#include <string>
#include <utility>

#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/common/AudioManager.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void QuestionWindow::Bind(engine::Binder& binder) {
  binder.Ref("questionWindow", questionWindow);
}

void QuestionWindow::Start() {
  question_ = &ViewParts::Need(*questionWindow, "question");
  yesBtn_ = &ViewParts::Need(*questionWindow, "yesBtn");
  noBtn_ = &ViewParts::Need(*questionWindow, "noBtn");
  ViewParts::NeedButton(*yesBtn_, "").onClick.AddListener([this] { Answer(true); });
  ViewParts::NeedButton(*noBtn_, "").onClick.AddListener([this] { Answer(false); });
  // Closed without an answer: nothing happens.
  ViewParts::BindClose(*questionWindow, [this] { yes_ = nullptr; });
}

void QuestionWindow::Ask(const std::string& question, const std::string& yesText,
                         const std::string& noText, std::function<void()> yes) {
  yes_ = std::move(yes);
  ViewParts::SetText(question_, question);
  ViewParts::SetText(yesBtn_, yesText);
  ViewParts::SetText(noBtn_, noText);
  ViewParts::BringToFront(*questionWindow);
  questionWindow->SetActive(true);
}

void QuestionWindow::Answer(bool yes) {
  // Taken out before the window closes and the action runs, so an action that calls Ask again
  // keeps its new question and window. Clearing yes_ is still needed, as a moved-from function has
  // no specified content.
  std::function<void()> go = std::move(yes_);
  yes_ = nullptr;
  questionWindow->SetActive(false);
  ViewParts::ShowClosing(*questionWindow);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  if (yes && go) go();
}

}  // namespace game
