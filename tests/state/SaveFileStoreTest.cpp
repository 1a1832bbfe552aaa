/*
 * Runs the save store against a file system whose steps can be made to fail, and checks both the
 * report and the exact bytes left at each path. A good save puts the new state in the main file
 * and the previous one in the backup. A load moves damaged files aside under a name ending in the
 * tag it is given, then goes back to the backup or starts over. Order matters in most tests: files
 * are laid out, a store loads them, and only then are faults set or cleared before saving, because
 * a store carries what it found at the load into its later saves. The last test repeats the main
 * path on real files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/posix/PosixFileSystem.h"
#include "game/saving/SaveFileStore.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FaultyFileSystem.h"
#include "tests/state/FileBytes.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"
#include "tests/state/StreamBuilder.h"
#include "tests/state/TempDir.h"

namespace game {
namespace {

using Outcome = SaveFileStore::LoadReport::Outcome;

// The paths are spelled out here and not asked of the store, so a change to the file names it uses
// shows up as a failure. Such a change would leave players' existing saves unfound.
const std::string kDir = "/data/solemill";
const std::string kMain = kDir + "/zarn.data";
const std::string kBackup = kDir + "/zarn.data.bak";

// Gives the bytes a save of this state should leave on the device, so files are compared whole and
// not by what they decode to.
std::vector<uint8_t> Bytes(const GameData& data) {
  return SaveFileCodec::Encode(data);
}

TEST(SaveFileStore, SavesLoadsAndKeepsThePreviousSaveAsBackup) {
  FaultyFileSystem files;
  SaveFileStore store(files, kDir);
  SaveFileStore::LoadReport first = store.Load("20240310-153000");
  EXPECT_EQ(first.outcome, Outcome::NoSave);
  EXPECT_FALSE(first.TellPlayer());

  // The first save has no earlier file to keep. The second turns the new player's file into the
  // backup, which is why two saves are needed before both paths can be checked.
  ASSERT_TRUE(store.Save(samples::NewPlayer()).ok);
  ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok);
  EXPECT_EQ(files.FileAt(kMain), Bytes(samples::Playable(samples::LateGame())));
  EXPECT_EQ(files.FileAt(kBackup), Bytes(samples::NewPlayer()));
  // Neither working file may remain once a save has succeeded.
  EXPECT_FALSE(files.FileAt(store.TemporaryPath()));
  EXPECT_FALSE(files.FileAt(store.StagedBackupPath()));

  // A new store is used so that the state can only come from the files and not from anything the
  // first store remembers.
  SaveFileStore::LoadReport again = SaveFileStore(files, kDir).Load("20240310-160000");
  EXPECT_EQ(again.outcome, Outcome::Loaded);
  EXPECT_FALSE(again.TellPlayer());
  EXPECT_EQ(SaveText(again.data), SaveText(samples::Playable(samples::LateGame())));
}

struct Damage {
  const char* name;
  std::vector<uint8_t> bytes;
};

// Builds one file for each way a save can be bad: cut in half, present but empty, filled with
// noise, or well formed with the wrong class or the wrong array length. The last two are complete
// streams, so only a check of their content can turn them down.
std::vector<Damage> DamagedFiles() {
  std::vector<uint8_t> good = Bytes(samples::Playable(samples::LateGame()));
  StreamBuilder otherClass;
  otherClass.className = "PlayerData";
  StreamBuilder shortArray;
  // One entry short of the ten that shoeSpotLevels must have.
  shortArray.arrayLengths = {{"shoeSpotLevels", 9}};
  std::vector<uint8_t> random(1500);
  // The noise comes from a formula, so it is the same in every run. It starts 13, 252, 235, while
  // a real save starts with the header's 0.
  for (size_t i = 0; i < random.size(); ++i)
    random[i] = static_cast<uint8_t>(i * 7919 + 13);
  return {
      {"truncated", {good.begin(), good.begin() + good.size() / 2}},
      {"zero-length", {}},
      {"random bytes", random},
      {"another class", otherClass.Build(samples::Playable(samples::LateGame()))},
      {"a wrong array length", shortArray.Build(samples::Playable(samples::LateGame()))},
  };
}

TEST(SaveFileStore, ADamagedSaveIsKeptAsideAndTheBackupRead) {
  for (const Damage& damage : DamagedFiles()) {
    FaultyFileSystem files;
    files.PutFile(kMain, damage.bytes);
    files.PutFile(kBackup, Bytes(samples::NewPlayer()));
    SaveFileStore::LoadReport report = SaveFileStore(files, kDir).Load("20240310-153000");

    EXPECT_EQ(report.outcome, Outcome::RestoredBackup) << damage.name;
    EXPECT_EQ(SaveText(report.data), SaveText(samples::NewPlayer())) << damage.name;
    EXPECT_TRUE(report.TellPlayer()) << damage.name;
    EXPECT_NE(report.problem.find("zarn.data is damaged"), std::string::npos) << report.problem;
    // The name is the main path, then ".damaged-", then the tag given to Load. This is an
    // assertion because the next line indexes the list, which would be out of range if nothing had
    // been set aside.
    ASSERT_EQ(report.setAside, std::vector<std::string>{kMain + ".damaged-20240310-153000"});
    EXPECT_EQ(files.FileAt(report.setAside[0]), damage.bytes) << damage.name;
    // The backup is back in place as the save, so the directory never stays without one.
    EXPECT_EQ(files.FileAt(kMain), Bytes(samples::NewPlayer())) << damage.name;
    EXPECT_EQ(files.FileAt(kBackup), Bytes(samples::NewPlayer())) << damage.name;
  }
}

TEST(SaveFileStore, WithNoGoodBackupANewGameStartsAndEveryFileIsKept) {
  for (const Damage& damage : DamagedFiles()) {
    FaultyFileSystem files;
    files.PutFile(kMain, damage.bytes);
    // Three bytes are too few even for the header, so the backup is as unusable as the main file.
    files.PutFile(kBackup, {1, 2, 3});
    SaveFileStore store(files, kDir);
    SaveFileStore::LoadReport report = store.Load("20240310-153000");

    EXPECT_EQ(report.outcome, Outcome::StartedOver) << damage.name;
    EXPECT_FALSE(report.PlayerMessage().empty());
    // Both files are set aside, the main file first and the backup second, and the checks below
    // depend on that order.
    ASSERT_EQ(report.setAside.size(), 2u) << damage.name;
    EXPECT_EQ(files.FileAt(report.setAside[0]), damage.bytes);
    EXPECT_EQ(files.FileAt(report.setAside[1]), (std::vector<uint8_t>{1, 2, 3}));

    // The new game's first save leaves both damaged files alone.
    ASSERT_TRUE(store.Save(samples::NewPlayer()).ok);
    EXPECT_EQ(files.FileAt(report.setAside[0]), damage.bytes);
    EXPECT_EQ(files.FileAt(report.setAside[1]), (std::vector<uint8_t>{1, 2, 3}));
  }
}

TEST(SaveFileStore, DamagedFilesWithTheSameTimeNeverReplaceEachOther) {
  FaultyFileSystem files;
  files.PutFile(kMain + ".damaged-20240310-153000", {9});
  files.PutFile(kMain, {1});
  // The tag becomes part of a file name, so its space and colons are turned into dashes. The file
  // already set aside has another spelling of the time and does not clash, but must be left as it
  // is.
  SaveFileStore::LoadReport report = SaveFileStore(files, kDir).Load("2024-03-10 15:30:00");
  ASSERT_EQ(report.setAside, std::vector<std::string>{kMain + ".damaged-2024-03-10-15-30-00"});
  files.PutFile(kMain, {2});
  // The same tag a second time finds its name taken, so "-2" is added and the first file keeps its
  // byte 1.
  report = SaveFileStore(files, kDir).Load("2024-03-10 15:30:00");
  ASSERT_EQ(report.setAside, std::vector<std::string>{kMain + ".damaged-2024-03-10-15-30-00-2"});
  EXPECT_EQ(files.FileAt(kMain + ".damaged-2024-03-10-15-30-00"), std::vector<uint8_t>{1});
  EXPECT_EQ(files.FileAt(kMain + ".damaged-20240310-153000"), std::vector<uint8_t>{9});
}

TEST(SaveFileStore, ManyDamagedFilesWithTheSameTimeStillLeaveAFreeName) {
  FaultyFileSystem files;
  const std::string base = kMain + ".damaged-t";
  files.PutFile(base, {0});
  // Takes the names from "-2" to "-150", with the plain name already taken above, so the first
  // free one is "-151". Each file holds its own number, which fits in a byte, and an overwritten
  // one would show. The search for a name must not give up after some small number of tries.
  for (int copy = 2; copy <= 150; ++copy)
    files.PutFile(base + "-" + std::to_string(copy), {static_cast<uint8_t>(copy)});
  files.PutFile(kBackup, Bytes(samples::NewPlayer()));
  // The second pass works on what the first left behind. Its load restored the new player's file,
  // and its save then made that file the backup again, so damaging the main file once more still
  // leaves a good backup to restore.
  for (const std::string& expected : {base + "-151", base + "-152"}) {
    files.PutFile(kMain, {1, 2, 3});
    SaveFileStore store(files, kDir);
    SaveFileStore::LoadReport report = store.Load("t");
    EXPECT_EQ(report.outcome, Outcome::RestoredBackup) << report.problem;
    EXPECT_EQ(report.setAside, std::vector<std::string>{expected});
    EXPECT_TRUE(store.Save(samples::LateGame()).ok);
    EXPECT_EQ(files.FileAt(expected), (std::vector<uint8_t>{1, 2, 3}));
  }
  EXPECT_EQ(files.FileAt(base), std::vector<uint8_t>{0});
  EXPECT_EQ(files.FileAt(base + "-150"), std::vector<uint8_t>{150});
}

TEST(SaveFileStore, AnUnreadableSaveIsTreatedAsDamaged) {
  FaultyFileSystem files;
  files.PutFile(kMain, Bytes(samples::Playable(samples::LateGame())));
  // The bytes on the device are good, but the store cannot get at them. With no backup either, it
  // must start over and pass on the system's own reason in the report.
  files.FailReading(kMain);
  SaveFileStore::LoadReport report = SaveFileStore(files, kDir).Load("t");
  EXPECT_EQ(report.outcome, Outcome::StartedOver);
  EXPECT_NE(report.problem.find("permission denied"), std::string::npos) << report.problem;
}

TEST(SaveFileStore, AFailedSaveKeepsTheLastGoodFileAndIsToldOnce) {
  // Each pass makes one kind of file operation fail, so that wherever a save stops, the main file
  // still holds the last good state.
  for (const char* step : {"create", "write", "sync", "rename", "make directories"}) {
    FaultyFileSystem files;
    SaveFileStore store(files, kDir);
    store.Load("t");
    ASSERT_TRUE(store.Save(samples::NewPlayer()).ok);
    files.FailEvery(step, "no space left on the device");

    SaveFileStore::SaveReport first = store.Save(samples::Playable(samples::LateGame()));
    EXPECT_FALSE(first.ok) << step;
    EXPECT_TRUE(first.tellPlayer) << step;
    EXPECT_FALSE(first.PlayerMessage().empty());
    EXPECT_NE(first.problem.find("no space"), std::string::npos) << first.problem;
    // The same trouble goes on, so the second failure is not told again. The game may save often,
    // and the player would otherwise see the message each time.
    EXPECT_FALSE(store.Save(samples::Playable(samples::LateGame())).tellPlayer) << step;
    EXPECT_EQ(files.FileAt(kMain), Bytes(samples::NewPlayer())) << step;

    files.ClearFaults();
    // A good save ends the silence: the next failure counts as new and is told. It also makes the
    // late game the last good file, which the final check expects to find untouched.
    ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok) << step;
    files.FailEvery(step, "permission denied");
    EXPECT_TRUE(store.Save(samples::Playable(samples::HighExtremes())).tellPlayer)
        << "told again after a good save";
    EXPECT_EQ(files.FileAt(kMain), Bytes(samples::Playable(samples::LateGame()))) << step;
  }
}

TEST(SaveFileStore, ADamagedSaveThatCouldNotBeMovedIsNeverWrittenOver) {
  FaultyFileSystem files;
  files.PutFile(kMain, {1, 2, 3});
  files.PutFile(kBackup, Bytes(samples::NewPlayer()));
  // With renaming broken, the load can read the backup but cannot move the damaged file out of the
  // way, so it stays at the main path.
  files.FailEvery("rename", "read-only directory");
  SaveFileStore store(files, kDir);
  SaveFileStore::LoadReport report = store.Load("t");
  EXPECT_EQ(report.outcome, Outcome::RestoredBackup);
  EXPECT_NE(report.problem.find("could not be moved aside"), std::string::npos);

  // The save must fail rather than replace the only copy of the damaged file, and that file must
  // not end up as the backup either, since this would destroy the one good save left.
  EXPECT_FALSE(store.Save(samples::Playable(samples::LateGame())).ok);
  EXPECT_EQ(files.FileAt(kMain), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(files.FileAt(kBackup), Bytes(samples::NewPlayer()));

  files.ClearFaults();
  // Once renaming works, the same store finishes what the load could not. It sets the damaged file
  // aside under the tag from that load, "t", and then saves. The backup stays the new player's, as
  // the damaged bytes never count as a previous save.
  ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok);
  EXPECT_EQ(files.FileAt(kMain), Bytes(samples::Playable(samples::LateGame())));
  EXPECT_EQ(files.FileAt(kBackup), Bytes(samples::NewPlayer()));
  EXPECT_EQ(files.FileAt(kMain + ".damaged-t"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SaveFileStore, AnUnreadableDamagedSaveOnADeviceWithoutLinksIsMovedAsideAtTheSave) {
  FaultyFileSystem files;
  files.WithoutHardLinks();
  files.PutFile(kMain, {1, 2, 3});
  files.PutFile(kBackup, Bytes(samples::NewPlayer()));
  files.FailReading(kMain);
  files.FailEvery("rename", "read-only directory");
  SaveFileStore store(files, kDir);
  EXPECT_EQ(store.Load("t").outcome, Outcome::RestoredBackup);
  files.ClearFaults();
  // The read fault is set again after the faults are cleared, so that at the save the damaged file
  // can be moved but still not copied.
  files.FailReading(kMain);

  // It can be neither linked nor copied, so it is moved, and the new save follows at once.
  ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok);
  EXPECT_EQ(files.FileAt(kMain), Bytes(samples::Playable(samples::LateGame())));
  EXPECT_EQ(files.FileAt(kMain + ".damaged-t"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(files.FileAt(kBackup), Bytes(samples::NewPlayer()));
}

TEST(SaveFileStore, LeftoverSecondNamesOfTheSaveAreNeverWrittenThrough) {
  // A save stopped right after giving the save its second name leaves "zarn.data.bak.tmp" as
  // the very same file as "zarn.data" (and a device may leave "zarn.data.tmp" so too): the next
  // save must neither write through them nor trip over them.
  for (bool hardLinks : {true, false}) {
    FaultyFileSystem files;
    files.PutFile(kMain, Bytes(samples::NewPlayer()));
    // Both working names now lead to the same file as the save itself. Writing into either in
    // place would change the good save too, so the store has to get rid of the name first and
    // start a new file.
    ASSERT_TRUE(files.Link(kMain, kBackup + ".tmp").ok);
    ASSERT_TRUE(files.Link(kMain, kMain + ".tmp").ok);
    // Links are turned off only after the two above have been made. In this pass the store must
    // find another way to make the backup while the leftover names still share the save's file.
    if (!hardLinks) files.WithoutHardLinks();
    SaveFileStore store(files, kDir);
    EXPECT_EQ(store.Load("t").outcome, Outcome::Loaded);
    ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok) << hardLinks;
    EXPECT_EQ(files.FileAt(kMain), Bytes(samples::Playable(samples::LateGame()))) << hardLinks;
    EXPECT_EQ(files.FileAt(kBackup), Bytes(samples::NewPlayer())) << hardLinks;
    EXPECT_FALSE(files.FileAt(store.TemporaryPath())) << hardLinks;
    EXPECT_FALSE(files.FileAt(store.StagedBackupPath())) << hardLinks;
  }
}

// What the player is told at the start and at the first failed save after it, for each state
// the two files can be in.
TEST(SaveFileStore, ThePlayerIsToldWhatHappened) {
  enum class File { None, Good, Damaged };
  const std::string kept =
      "The game could not be saved. Your last save is kept, and the game will try again.";
  const std::string noEarlier =
      "The game could not be saved, and there is no earlier save to fall back on. The game "
      "will try again.";
  struct Case {
    File main;
    File backup;
    std::string atStart;
    std::string atFailedSave;
  };
  // The message at a failed save follows one rule: it speaks of a kept save when at least one of
  // the two files was good at the load, and of no earlier save otherwise. The message at the start
  // depends on which file was missing and which was damaged, and on whether one or two were set
  // aside.
  const std::vector<Case> cases = {
      {File::None, File::None, "", noEarlier},
      {File::Good, File::None, "", kept},
      {File::Good, File::Good, "", kept},
      {File::Damaged, File::Good,
       "Your last save could not be read, so the game went back to the save before it.", kept},
      {File::None, File::Good,
       "Your last save did not finish, so the game went back to the save before it.", kept},
      {File::Damaged, File::None,
       "Your saved game could not be read, so a new game has started. The damaged file has been "
       "kept.",
       noEarlier},
      {File::Damaged, File::Damaged,
       "Your saved game could not be read, so a new game has started. The damaged files have "
       "been kept.",
       noEarlier},
      {File::None, File::Damaged,
       "Your last save did not finish and the save before it could not be read, so a new game "
       "has started. The damaged file has been kept.",
       noEarlier},
  };
  for (const Case& c : cases) {
    // The enum's values appear as numbers in the failure text, so "main 2, backup 1" means a
    // damaged save with a good backup.
    std::string name = "main " + std::to_string(static_cast<int>(c.main)) + ", backup " +
                       std::to_string(static_cast<int>(c.backup));
    FaultyFileSystem files;
    for (auto [file, path] : {std::pair{c.main, kMain}, std::pair{c.backup, kBackup}}) {
      // None leaves the path without a file, which is not the same as an empty file: that one
      // would count as damaged.
      if (file != File::None)
        files.PutFile(
            path, file == File::Good ? Bytes(samples::NewPlayer()) : std::vector<uint8_t>{7, 7});
    }
    SaveFileStore store(files, kDir);
    SaveFileStore::LoadReport report = store.Load("t");
    // Whether there is something to tell and whether the message has text must always agree, so
    // both are checked against the same column.
    EXPECT_EQ(report.TellPlayer(), !c.atStart.empty()) << name;
    EXPECT_EQ(report.PlayerMessage(), c.atStart) << name;
    // The fault is set after the load, so that restoring the backup can still write and only the
    // saves that follow fail.
    files.FailEvery("write", "no space left on the device");
    EXPECT_EQ(store.Save(samples::Playable(samples::LateGame())).PlayerMessage(), c.atFailedSave)
        << name;
    EXPECT_EQ(store.Save(samples::Playable(samples::LateGame())).PlayerMessage(), "")
        << name << ": told twice";
  }
}

TEST(SaveFileStore, WorksOnTheDevicesOwnFiles) {
  TempDir temp;
  engine::PosixFileSystem files;
  // Neither directory exists yet. The load must take that as no save and not as an error, and the
  // first save must make both levels.
  std::string dir = temp.File("data/deeper");
  SaveFileStore store(files, dir);
  EXPECT_EQ(store.Load("t").outcome, Outcome::NoSave);
  ASSERT_TRUE(store.Save(samples::NewPlayer()).ok);
  ASSERT_TRUE(store.Save(samples::Playable(samples::LateGame())).ok);
  EXPECT_EQ(ReadBytes(dir + "/zarn.data"), Bytes(samples::Playable(samples::LateGame())));
  EXPECT_EQ(ReadBytes(dir + "/zarn.data.bak"), Bytes(samples::NewPlayer()));

  WriteBytes(dir + "/zarn.data", {0, 1, 2});
  SaveFileStore::LoadReport report = SaveFileStore(files, dir).Load("20240310-153000");
  EXPECT_EQ(report.outcome, Outcome::RestoredBackup);
  EXPECT_EQ(ReadBytes(dir + "/zarn.data.damaged-20240310-153000"), (std::vector<uint8_t>{0, 1, 2}));

  // A data directory that cannot exist: its parent is a file.
  WriteBytes(temp.File("plain"), {});
  // This store saves without having loaded, and its very first failure must still be reported to
  // the player.
  SaveFileStore::SaveReport failed = SaveFileStore(files, temp.File("plain/data")).Save({});
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(failed.tellPlayer);
}

}  // namespace
}  // namespace game
