#include "game/controllers/common/SaveManager.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/platform/DateTime.h"
#include "game/controllers/common/PopUpPanel.h"
#include "game/controllers/common/ProcessState.h"
#include "game/rules/state/ClockGuard.h"
#include "game/saving/SaveFileStore.h"
#include "game/saving/SaveTransfer.h"
#include "game/saving/SaveWriter.h"
#include "game/state/savefile/LastDate.h"

namespace game {

namespace {

// A crash or a killed process loses at most this much play.
constexpr double kAutosaveSeconds = 60;
constexpr int kBootScene = 0;

// The local time as it goes into the names of damaged files set aside.
std::string Stamp(int64_t localTicks) {
  engine::CivilTime t = engine::CivilFromTicks(localTicks);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace

SaveManager*& SaveManager::Instance = ProcessState::Current().saveManager;

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

void SaveManager::Awake() {
  if (Instance && Instance != this) {
    // The first game-state object stays in charge; this one came with a later scene load.
    GetEngine().Destroy(GetNode());
    return;
  }
  Instance = this;
  GetEngine().DontDestroyOnLoad(GetNode());
  LoadData();
  StartRoutine(Autosave());
}

void SaveManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SaveManager::OnApplicationPause(bool paused) {
  foreground_ = !paused;
  if (paused) {
    SaveData();
    // A phone may end a game in the background at once: the save is on the disk first.
    Writer().Finish();
  } else {
    UpdateAfterPause();
  }
}

SaveWriter& SaveManager::Writer() {
  if (!writer_) {
    const engine::Platform& platform = GetEngine().GetPlatform();
    writer_ =
        std::make_unique<SaveWriter>(*platform.files, platform.dataDirectory, *platform.fileWorker,
                                     [this](const std::string& message) { Tell(message); });
  }
  return *writer_;
}

void SaveManager::LoadData() {
  SaveFileStore::LoadReport report = Writer().Load(Stamp(NowLocalTicks()));
  if (report.TellPlayer()) Tell(report.PlayerMessage());
  if (!report.Usable()) {
    // No save, or none that could be read: a new player.
    rules_.Run(
        [](GameState& state) {
          state.newPlayer = true;
          state.InitialData();
        },
        RuleRunner::Show::kNothing);
    return;
  }
  // The record read keeps every promise: the store has put right what did not.
  rules_.Run([&report](GameState& state) { static_cast<GameData&>(state) = report.data; },
             RuleRunner::Show::kNothing);
  idleSecondsPassed = SecondsAway();
}

void SaveManager::SaveData() {
  afterPause = true;
  // A device clock past the last date the file can carry writes that last date, never a date
  // the reader would refuse.
  lastDate = LastDate::Format(NowUtcTicks());
  // The game goes on whatever the disk says; the last good file stays where it was.
  Writer().Save(*this);
}

std::string SaveManager::ExportText() const {
  GameData now = *this;
  now.lastDate = LastDate::Format(NowUtcTicks());
  return SaveTransfer::ToText(now);
}

bool SaveManager::ImportText(const std::string& text, std::string& error) {
  GameData data;
  std::vector<StatePromises::Fix> repairs;
  if (!SaveTransfer::FromText(text, data, error, repairs)) return false;
  // The answer is needed now: the save is written before this returns.
  SaveFileStore::SaveReport saved = Writer().SaveNow(data);
  if (!saved.ok) {
    error = "the game could not save it: " + saved.problem;
    return false;
  }
  // The scene is built again from the new state: nothing of the old one shows it.
  rules_.Run([&data](GameState& state) { static_cast<GameData&>(state) = data; },
             RuleRunner::Show::kNothing);
  if (!repairs.empty()) {
    // Told by the scene built next: this one's pop-up goes with it.
    Keep("The pasted save held values no game could have made, so they were put right: " +
         StatePromises::Told(repairs) + ".");
  }
  afterPause = true;
  newRoom = false;
  idleSecondsPassed = SecondsAway();
  // The scene starts again from the boot scene, as after a room change, so every view is built
  // from the new state and its time away is settled.
  GetEngine().LoadScene(kBootScene);
  return true;
}

int64_t SaveManager::NowUtcTicks() const {
  return ClockGuard::Held(GetEngine().GetPlatform().clock->NowUtcTicks());
}

int64_t SaveManager::NowLocalTicks() const {
  return ClockGuard::Held(GetEngine().GetPlatform().clock->NowLocalTicks());
}

int SaveManager::SecondsAway() const {
  std::optional<int64_t> saved = LastDate::Parse(lastDate);
  if (!saved) return 0;
  const engine::Clock& clock = *GetEngine().GetPlatform().clock;
  // Both readings are local, by the zone rules of now: a daylight-saving change while away
  // shifts the result by the change of offset (a change back can make it negative, which
  // settles nothing).
  int64_t then = LastDate::LocalTicks(*saved, clock.UtcOffsetTicksAt(LastDate::Ticks(*saved)));
  // Now's local reading from the held true moment, so a clock past what the file carries reads
  // the same way as the date it saved.
  int64_t nowUtc = NowUtcTicks();
  return LastDate::WholeSecondsBetween(then, nowUtc + clock.UtcOffsetTicksAt(nowUtc));
}

void SaveManager::UpdateAfterPause() {
  if (lastDate.empty() || !afterPause) return;
  idleSecondsPassed = SecondsAway();
  if (return_) return_();
}

engine::Routine SaveManager::Autosave() {
  while (true) {
    co_await engine::WaitReal{kAutosaveSeconds};
    // The last save's outcome is looked at here, with the next one, rather than every frame.
    if (foreground_) SaveData();
  }
}

void SaveManager::Tell(const std::string& message) {
  Keep(message);
  // Kept for the panel's start when no scene runs it yet.
  if (Attached()) PopUpPanel::ShowNotices(GetEngine());
}

void SaveManager::Keep(const std::string& message) {
  notice_ = notice_.empty() ? message : notice_ + "\n" + message;
}

std::string SaveManager::TakeNotice() {
  std::string notice;
  notice.swap(notice_);
  return notice;
}

}  // namespace game
