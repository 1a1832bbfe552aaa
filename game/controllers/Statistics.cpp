/*
 * Shows the factory's records in a window and redraws them about once a second while it is open.
 * Labels are bound by record name, and each redraw builds the lines afresh from the save state and
 * finds its label by that same name.
 */
#include "game/controllers/Statistics.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/hud/FactoryRecord.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// How often the open window is redrawn.
constexpr double kCountSeconds = 1;

// Builds the lines from default data with an unconverted clock and keeps just the names, so a
// line's name must not vary with the player's data.
std::vector<std::string> RecordNames() {
  std::vector<std::string> names;
  for (const FactoryRecord::Line& line :
       FactoryRecord::Lines(GameData{}, [](int64_t t) { return t; }))
    names.push_back(line.name);
  return names;
}

}  // namespace

void Statistics::Bind(engine::Binder& binder) {
  binder.Ref("statsBtn", statsBtn);
  binder.Ref("statsWindow", statsWindow);
  view_ = StatisticsView::Bind(*statsWindow, RecordNames());
}

void Statistics::Start() {
  saveManager_ = SaveManager::Instance;
  engine::Event& click = ViewParts::NeedButton(*statsBtn, "").onClick;
  click.RemoveAllListeners();
  click.AddListener([this] { ShowStatsWindow(); });
  ViewParts::BindClose(*statsWindow, [this] { StopRoutine(refreshing_); });
}

void Statistics::ShowStatsWindow() {
  ShowRecords();
  ViewParts::BringToFront(*statsWindow);
  statsWindow->SetActive(true);
  // Ends an earlier loop first, so opening the window again never leaves two running.
  StopRoutine(refreshing_);
  refreshing_ = StartRoutine(RefreshWhileOpen());
}

engine::Routine Statistics::RefreshWhileOpen() {
  while (statsWindow->ActiveSelf()) {
    co_await engine::WaitReal{kCountSeconds};
    // Tested again because the window may have closed during the wait.
    if (statsWindow->ActiveSelf()) ShowRecords();
  }
}

void Statistics::ShowRecords() {
  const engine::Clock& clock = *GetEngine().GetPlatform().clock;
  const auto localOf = [&clock](int64_t utc) { return clock.LocalFromUtc(utc); };
  for (const FactoryRecord::Line& line : FactoryRecord::Lines(*saveManager_, localOf)) {
    ViewParts::SetText(view_.Record(line.name), line.text);
  }
}

}  // namespace game
