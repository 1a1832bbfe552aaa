// A save that reads but breaks a promise is put right at the load, never set aside as lost: the
// original is kept beside it, the repaired record takes its place, and the player is told once.
#include <gtest/gtest.h>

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

// A late game in the Default spot skin, and the same whose spot skin names none.
GameData Good() {
  GameData data = samples::Playable(samples::LateGame());
  data.spotSelectedSkin = 0;
  return data;
}

GameData WithAStraySkin(GameData data) {
  data.spotSelectedSkin = 7;
  return data;
}

TEST(SaveRepair, AMainFileIsPutRightTheOriginalKeptBesideAndTheNextStartHasNothingToTell) {
  for (bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "with hard links" : "without hard links");
    FaultyFileSystem files;
    if (!hardLinks) files.WithoutHardLinks();
    const GameData good = Good();
    const std::vector<uint8_t> damaged = SaveFileCodec::Encode(WithAStraySkin(good));
    const std::vector<uint8_t> before = SaveFileCodec::Encode(samples::NewPlayer());
    files.PutFile(kMain, damaged);
    files.PutFile(kBackup, before);

    SaveFileStore store(files, kDir);
    SaveFileStore::LoadReport report = store.Load("t1");
    EXPECT_EQ(report.outcome, Outcome::Loaded);
    EXPECT_EQ(SaveText(report.data), SaveText(good)) << "only the skin put right";
    ASSERT_EQ(report.repairs.size(), 1u);
    EXPECT_EQ(report.originalKept, kMain + ".damaged-t1");
    EXPECT_EQ(files.FileAt(kMain + ".damaged-t1"), damaged);
    EXPECT_EQ(files.FileAt(kMain), SaveFileCodec::Encode(good));
    EXPECT_EQ(files.FileAt(kBackup), before) << "the save before stays the backup";
    EXPECT_EQ(report.PlayerMessage(),
              "Your saved game held values no game could have made, so they were put right: the "
              "spot skin (back to Default). The original file has been kept.");

    // The next save makes the repaired one the backup; the next start reads it plainly.
    ASSERT_TRUE(store.Save(samples::NewPlayer()).ok);
    EXPECT_EQ(files.FileAt(kBackup), SaveFileCodec::Encode(good));
    SaveFileStore::LoadReport next = SaveFileStore(files, kDir).Load("t2");
    EXPECT_EQ(next.outcome, Outcome::Loaded);
    EXPECT_FALSE(next.TellPlayer());
    EXPECT_EQ(files.FileAt(kMain + ".damaged-t1"), damaged) << "the original is never lost";
  }
}

TEST(SaveRepair, ABackupThatReadsIsPutRightAndTakesTheMainFilesPlace) {
  FaultyFileSystem files;
  const GameData good = Good();
  const std::vector<uint8_t> damagedBackup = SaveFileCodec::Encode(WithAStraySkin(good));
  files.PutFile(kMain, {1, 2, 3});
  files.PutFile(kBackup, damagedBackup);
  SaveFileStore::LoadReport report = SaveFileStore(files, kDir).Load("t1");
  EXPECT_EQ(report.outcome, Outcome::RestoredBackup);
  EXPECT_EQ(SaveText(report.data), SaveText(good));
  EXPECT_EQ(files.FileAt(kMain + ".damaged-t1"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(files.FileAt(kBackup + ".damaged-t1"), damagedBackup);
  EXPECT_EQ(files.FileAt(kMain), SaveFileCodec::Encode(good));
  EXPECT_EQ(report.PlayerMessage(),
            "Your last save could not be read, so the game went back to the save before it. That "
            "save held values no game could have made, so they were put right: the spot skin "
            "(back to Default). The original file has been kept.");
}

// Where the original cannot be kept (no second name, and no rename either), nothing is written
// over it: the game goes on from the repaired record, and the next start puts it right again.
TEST(SaveRepair, AnOriginalThatCannotBeKeptIsNotWrittenOver) {
  FaultyFileSystem files;
  files.WithoutHardLinks();
  const GameData good = Good();
  const std::vector<uint8_t> damaged = SaveFileCodec::Encode(WithAStraySkin(good));
  files.PutFile(kMain, damaged);
  files.FailEvery("create", "read-only directory");
  files.FailEvery("rename", "read-only directory");
  SaveFileStore::LoadReport report = SaveFileStore(files, kDir).Load("t1");
  files.ClearFaults();
  EXPECT_EQ(report.outcome, Outcome::Loaded);
  EXPECT_EQ(SaveText(report.data), SaveText(good));
  EXPECT_EQ(report.originalKept, "");
  EXPECT_EQ(files.FileAt(kMain), damaged);
  EXPECT_EQ(report.PlayerMessage(),
            "Your saved game held values no game could have made, so they were put right: the "
            "spot skin (back to Default).");
}

}  // namespace
}  // namespace game
