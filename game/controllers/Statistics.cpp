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

// How often the time played is handed to the state, and the open window redrawn.
constexpr double kCountSeconds = 1;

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
  StartCounting();
}

void Statistics::StartCounting() {
  countedTo_ = GetEngine().GetScheduler().RealTime();
  counting_ = true;
  // Counted on the second from the start or the return, so a whole number of seconds of play
  // is a whole number of counts.
  StopRoutine(counter_);
  counter_ = StartRoutine(CountPlay());
}

void Statistics::OnApplicationPause(bool paused) {
  if (paused) {
    AddPlayTime();
    counting_ = false;
    StopRoutine(counter_);
  } else {
    StartCounting();
  }
}

void Statistics::OnDestroy() {
  // A room change or an import: the seconds of this scene count before it goes.
  if (saveManager_ && SaveManager::Instance == saveManager_) AddPlayTime();
}

void Statistics::AddPlayTime() {
  if (!counting_) return;
  const double now = GetEngine().GetScheduler().RealTime();
  const double seconds = now - countedTo_;
  countedTo_ = now;
  if (seconds <= 0) return;
  saveManager_->Rules().Run([seconds](GameState& state) { state.timePlayed += seconds; });
}

engine::Routine Statistics::CountPlay() {
  while (true) {
    co_await engine::WaitReal{kCountSeconds};
    AddPlayTime();
  }
}

void Statistics::ShowStatsWindow() {
  AddPlayTime();
  ShowRecords();
  ViewParts::BringToFront(*statsWindow);
  statsWindow->SetActive(true);
  StopRoutine(refreshing_);
  refreshing_ = StartRoutine(RefreshWhileOpen());
}

engine::Routine Statistics::RefreshWhileOpen() {
  while (statsWindow->ActiveSelf()) {
    co_await engine::WaitReal{kCountSeconds};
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
