// Every step of a save fails in turn, or the process dies there, or the power goes after it
// (losing what was not yet on the disk, with each number of directory changes the journal may
// have kept). After each, the next start must load the old save or the new one, never neither,
// and the game must be able to save again.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/state/SaveFileStore.h"
#include "tests/state/FaultyFileSystem.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

using Outcome = SaveFileStore::LoadReport::Outcome;

const std::string kDir = "/data/solemill";

struct Scenario {
  const char* name;
  std::vector<GameData> earlierSaves;  // made and flushed before the save under test
};

struct Sweep {
  const Scenario& scenario;
  GameData next = samples::LateGame();
  int cases = 0;

  std::optional<std::string> OldText() const {
    if (scenario.earlierSaves.empty())
      return std::nullopt;
    return SaveText(scenario.earlierSaves.back());
  }

  // The device as it was before the save under test, with a store that has loaded it.
  FaultyFileSystem Prepared() const {
    FaultyFileSystem files;
    SaveFileStore store(files, kDir);
    store.Load("t0");
    for (const GameData& data : scenario.earlierSaves)
      EXPECT_TRUE(store.Save(data).ok);
    files.PowerCut(0);  // everything so far was flushed: nothing is lost
    return files;
  }

  // The next start: loads, must give the old or the new save, and must then save again.
  void CheckStart(FaultyFileSystem& files, const std::string& what) {
    ++cases;
    SaveFileStore store(files, kDir);
    SaveFileStore::LoadReport report = store.Load("t1");
    std::optional<std::string> old = OldText();
    std::string newText = SaveText(next);
    if (report.Usable()) {
      std::string text = SaveText(report.data);
      EXPECT_TRUE(text == newText || (old && text == *old))
          << scenario.name << ", " << what << ": loaded neither the old nor the new save";
    } else {
      EXPECT_TRUE(!old && report.outcome == Outcome::NoSave)
          << scenario.name << ", " << what << ": lost the save (" << report.problem << ")";
    }
    GameData after = samples::Playable(samples::HighExtremes());
    ASSERT_TRUE(store.Save(after).ok) << scenario.name << ", " << what;
    SaveFileStore::LoadReport reread = SaveFileStore(files, kDir).Load("t2");
    EXPECT_EQ(reread.outcome, Outcome::Loaded) << scenario.name << ", " << what;
    EXPECT_EQ(SaveText(reread.data), SaveText(after)) << scenario.name << ", " << what;
  }

  // Checks the start after a power cut for every number of unsynced directory changes kept.
  void CheckEveryPowerCut(const FaultyFileSystem& before, const std::string& what) {
    for (size_t kept = 0; kept <= before.UnsyncedDirectoryChanges(); ++kept) {
      FaultyFileSystem files = before;
      files.PowerCut(kept);
      CheckStart(files, what + ", power cut keeping " + std::to_string(kept) + " changes");
    }
  }

  // Runs the save under test with faults set by `arrange`; gives the device afterwards.
  template <class Arrange>
  FaultyFileSystem SaveWith(Arrange arrange, bool& saved) const {
    FaultyFileSystem files = Prepared();
    SaveFileStore store(files, kDir);
    store.Load("t0");
    arrange(files, files.Steps());
    saved = store.Save(next).ok;
    files.ClearFaults();
    return files;
  }

  void Run() {
    bool saved = false;
    FaultyFileSystem clean = SaveWith([](FaultyFileSystem&, int) {}, saved);
    ASSERT_TRUE(saved);
    std::vector<std::string> steps = clean.Trace();
    int first = static_cast<int>(steps.size()) - CountSaveSteps();
    CheckEveryPowerCut(clean, "a finished save");

    for (int step = first; step < static_cast<int>(steps.size()); ++step) {
      std::string name = "step " + std::to_string(step - first) + " (" + steps[step] + ")";
      for (bool partial : {false, true}) {
        if (partial && steps[step] != "write")
          continue;
        FaultyFileSystem failed =
            SaveWith([&](FaultyFileSystem& files,
                         int base) { files.FailStep(step - first + base, partial); },
                     saved);
        EXPECT_FALSE(saved) << scenario.name << ": a failed " << name << " was reported as saved";
        std::string what = (partial ? "half-written " : "failed ") + name;
        FaultyFileSystem running = failed;
        CheckStart(running, what + ", no power cut");
        CheckEveryPowerCut(failed, what);
      }
      FaultyFileSystem died = SaveWith(
          [&](FaultyFileSystem& files, int base) { files.DieAtStep(step - first + base); }, saved);
      CheckEveryPowerCut(died, "died at " + name);
    }
  }

  // The steps of the save alone, not of the preparation before it.
  int CountSaveSteps() const {
    FaultyFileSystem files = Prepared();
    SaveFileStore store(files, kDir);
    store.Load("t0");
    int before = files.Steps();
    store.Save(next);
    return files.Steps() - before;
  }
};

TEST(SaveCrashSweep, EveryFaultLeavesTheOldOrTheNewSave) {
  const std::vector<Scenario> scenarios = {
      {"the first save", {}},
      {"a save over one save", {samples::NewPlayer()}},
      {"a save over a save and its backup", {samples::NewPlayer(), samples::Playable(samples::LowExtremes())}},
  };
  int total = 0;
  for (const Scenario& scenario : scenarios) {
    Sweep sweep{scenario};
    sweep.Run();
    std::cout << "[ sweep    ] " << scenario.name << ": " << sweep.cases << " cases\n";
    total += sweep.cases;
  }
  std::cout << "[ sweep    ] save crash sweep: " << total
            << " cases, each loaded the old or the new save\n";
  RecordProperty("cases", total);
}

}  // namespace
}  // namespace game
