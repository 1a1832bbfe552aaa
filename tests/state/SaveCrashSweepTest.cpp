// Every step of a save fails in turn, or the process dies there, or the power goes after it
// (losing what was not yet on the disk, with each number of directory changes the journal may
// have kept). After each, "zarn.data" itself must be there holding the old save or the new one,
// the next start must load the old save or the new one, never neither, and the game must be
// able to save again, keeping what it loaded as the backup. All of it on a device with hard
// links and on one without (the browser's), where the backup is a copy.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/saving/SaveFileStore.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FaultyFileSystem.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

using Outcome = SaveFileStore::LoadReport::Outcome;

const std::string kDir = "/data/solemill";
const std::string kMain = kDir + "/zarn.data";
const std::string kBackup = kDir + "/zarn.data.bak";
const std::vector<uint8_t> kDamaged = {0, 1, 0, 0, 0, 255, 255};

struct Scenario {
  const char* name;
  std::vector<GameData> earlierSaves;  // made and flushed before the save under test
  // "zarn.data" is damaged and could not be moved aside at load (the last earlier save is the
  // backup beside it).
  bool stuckDamagedMain = false;
};

struct Sweep {
  const Scenario& scenario;
  bool hardLinks = true;
  GameData next = samples::Playable(samples::LateGame());
  int cases = 0;

  std::string Name(const std::string& what) const {
    return std::string(scenario.name) + (hardLinks ? "" : " (no hard links)") + ", " + what;
  }

  std::optional<std::string> OldText() const {
    if (scenario.earlierSaves.empty()) return std::nullopt;
    return SaveText(scenario.earlierSaves.back());
  }

  // What "zarn.data" held before the save under test, if anything.
  std::optional<std::vector<uint8_t>> OldMain() const {
    if (scenario.stuckDamagedMain) return kDamaged;
    if (scenario.earlierSaves.empty()) return std::nullopt;
    return SaveFileCodec::Encode(scenario.earlierSaves.back());
  }

  // The device as it was before the save under test.
  FaultyFileSystem Prepared() const {
    FaultyFileSystem files;
    if (!hardLinks) files.WithoutHardLinks();
    SaveFileStore store(files, kDir);
    store.Load("t0");
    for (const GameData& data : scenario.earlierSaves)
      EXPECT_TRUE(store.Save(data).ok);
    if (scenario.stuckDamagedMain) {
      files.PutFile(kBackup, SaveFileCodec::Encode(scenario.earlierSaves.back()));
      files.PutFile(kMain, kDamaged);
    }
    files.PowerCut(0);  // everything so far was flushed: nothing is lost
    return files;
  }

  // The store of the process that makes the save under test, once it has loaded.
  SaveFileStore LoadedStore(FaultyFileSystem& files) const {
    SaveFileStore store(files, kDir);
    if (scenario.stuckDamagedMain) files.FailEvery("rename", "read-only directory");
    store.Load("t0");
    files.ClearFaults();
    return store;
  }

  // Before anything reads it: "zarn.data" is the old file or the new save, and it is there
  // whenever there was an old one; damaged bytes are never lost.
  void CheckFiles(const FaultyFileSystem& files, const std::string& what) const {
    std::optional<std::vector<uint8_t>> main = files.FileAt(kMain);
    std::optional<std::vector<uint8_t>> old = OldMain();
    if (old) {
      ASSERT_TRUE(main) << Name(what) << ": no zarn.data";
    }
    if (main) {
      EXPECT_TRUE(*main == SaveFileCodec::Encode(next) || (old && *main == *old))
          << Name(what) << ": zarn.data is neither the old file nor the new save";
    }
    if (scenario.stuckDamagedMain) {
      bool kept = false;
      for (const std::string& path : files.Paths())
        kept = kept || files.FileAt(path) == kDamaged;
      EXPECT_TRUE(kept) << Name(what) << ": the damaged file was lost";
    }
  }

  // The next start: loads, must give the old or the new save, and must then save again,
  // keeping what it loaded as the backup.
  void CheckStart(FaultyFileSystem& files, const std::string& what) {
    ++cases;
    CheckFiles(files, what);
    SaveFileStore store(files, kDir);
    SaveFileStore::LoadReport report = store.Load("t1");
    std::optional<std::string> old = OldText();
    std::string newText = SaveText(next);
    if (report.Usable()) {
      std::string text = SaveText(report.data);
      EXPECT_TRUE(text == newText || (old && text == *old))
          << Name(what) << ": loaded neither the old nor the new save";
    } else {
      EXPECT_TRUE(!old && report.outcome == Outcome::NoSave)
          << Name(what) << ": lost the save (" << report.problem << ")";
    }
    GameData after = samples::Playable(samples::HighExtremes());
    ASSERT_TRUE(store.Save(after).ok) << Name(what);
    if (report.Usable()) {
      EXPECT_EQ(files.FileAt(kBackup), SaveFileCodec::Encode(report.data)) << Name(what);
    }
    EXPECT_FALSE(files.FileAt(store.StagedBackupPath())) << Name(what);
    EXPECT_FALSE(files.FileAt(store.TemporaryPath())) << Name(what);
    SaveFileStore::LoadReport reread = SaveFileStore(files, kDir).Load("t2");
    EXPECT_EQ(reread.outcome, Outcome::Loaded) << Name(what);
    EXPECT_EQ(SaveText(reread.data), SaveText(after)) << Name(what);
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
    SaveFileStore store = LoadedStore(files);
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
        if (partial && steps[step] != "write") continue;
        FaultyFileSystem failed =
            SaveWith([&](FaultyFileSystem& files,
                         int base) { files.FailStep(step - first + base, partial); },
                     saved);
        EXPECT_FALSE(saved) << Name("a failed " + name + " was reported as saved");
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
    SaveFileStore store = LoadedStore(files);
    int before = files.Steps();
    store.Save(next);
    return files.Steps() - before;
  }
};

TEST(SaveCrashSweep, EveryFaultLeavesTheOldOrTheNewSave) {
  const std::vector<Scenario> scenarios = {
      {"the first save", {}},
      {"a save over one save", {samples::NewPlayer()}},
      {"a save over a save and its backup",
       {samples::NewPlayer(), samples::Playable(samples::LowExtremes())}},
      {"a save over a damaged file that could not be moved aside", {samples::NewPlayer()}, true},
  };
  int total = 0;
  for (bool hardLinks : {true, false}) {
    for (const Scenario& scenario : scenarios) {
      Sweep sweep{scenario, hardLinks};
      sweep.Run();
      std::cout << "[ sweep    ] " << sweep.Name(std::to_string(sweep.cases) + " cases\n");
      total += sweep.cases;
    }
  }
  std::cout << "[ sweep    ] save crash sweep: " << total
            << " cases, each loaded the old or the new save\n";
  RecordProperty("cases", total);
}

// A start that finds "zarn.data" damaged moves it aside and puts the backup back in its place.
// Every step of that fails in turn or the process dies there, with every power cut after it:
// the damaged bytes stay, the next start gives the backup's save and leaves a "zarn.data", and
// its save keeps that save as the backup.
TEST(SaveCrashSweep, EveryFaultWhileRestoringTheBackupKeepsItAndTheDamagedFile) {
  const GameData backup = samples::NewPlayer();
  int cases = 0;
  for (bool hardLinks : {true, false}) {
    auto prepared = [&] {
      FaultyFileSystem files;
      if (!hardLinks) files.WithoutHardLinks();
      files.PutFile(kBackup, SaveFileCodec::Encode(backup));
      files.PutFile(kMain, kDamaged);
      return files;
    };
    FaultyFileSystem clean = prepared();
    SaveFileStore(clean, kDir).Load("t0");
    std::vector<std::string> steps = clean.Trace();
    for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
      for (bool die : {false, true}) {
        FaultyFileSystem faulty = prepared();
        die ? faulty.DieAtStep(step) : faulty.FailStep(step);
        SaveFileStore(faulty, kDir).Load("t0");
        faulty.ClearFaults();
        std::string what = std::string(die ? "died at" : "failed") + " load step " +
                           std::to_string(step) + " (" + steps[step] + ")" +
                           (hardLinks ? "" : " (no hard links)");
        for (size_t kept = 0; kept <= faulty.UnsyncedDirectoryChanges(); ++kept) {
          ++cases;
          std::string name = what + ", power cut keeping " + std::to_string(kept);
          FaultyFileSystem files = faulty;
          files.PowerCut(kept);
          bool damagedKept = false;
          for (const std::string& path : files.Paths())
            damagedKept = damagedKept || files.FileAt(path) == kDamaged;
          EXPECT_TRUE(damagedKept) << name << ": the damaged file was lost";
          SaveFileStore store(files, kDir);
          SaveFileStore::LoadReport report = store.Load("t1");
          ASSERT_TRUE(report.Usable()) << name << ": " << report.problem;
          EXPECT_EQ(SaveText(report.data), SaveText(backup)) << name;
          EXPECT_TRUE(files.FileAt(kMain)) << name << ": the start left no zarn.data";
          ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok) << name;
          EXPECT_EQ(files.FileAt(kBackup), SaveFileCodec::Encode(backup)) << name;
        }
      }
    }
  }
  std::cout << "[ sweep    ] restoring the backup at a start: " << cases << " cases\n";
  RecordProperty("cases", cases);
}

}  // namespace
}  // namespace game
