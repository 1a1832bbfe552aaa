#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "GameHost.h"
#include "engine/Engine.h"
#include "engine/backends/posix/PosixFileSystem.h"
#include "game/state/savefile/GameData.h"
#include "game/state/savefile/SaveFileCodec.h"

namespace game::testing {
namespace {

// The device's files, until the disk fills up.
class FullDisk : public engine::PosixFileSystem {
 public:
  bool full = false;
  Status Write(Handle file, std::span<const uint8_t> bytes) override {
    if (full) return Status::Failed("no space left on the device");
    return PosixFileSystem::Write(file, bytes);
  }
};

class SaveFile : public GameHost {
 protected:
  std::string Main() const { return (dataDirectory_ / "zarn.data").string(); }

  void WriteMain(const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(dataDirectory_);
    std::ofstream(Main(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  std::vector<uint8_t> ReadMain() const {
    std::ifstream in(Main(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The game started again on `disk`, which is full from then on.
  void LaunchOnAFullDisk(FullDisk& disk) {
    Launch();
    host_->Kill();
    GameRegistry::ResetProcessState();
    host_->UseFiles(disk);
    host_->Start();
    disk.full = true;
  }

  // What the pop-up box says, and whether it is up; then the box is put away.
  std::string TakePopUp() {
    engine::Node& box = At("**/PopUpPanel/box");
    std::string shown = box.ActiveSelf() ? box.Child(0)->GetLabel()->text : "";
    box.SetActive(false);
    box.Child(0)->GetLabel()->text.clear();
    return shown;
  }

  // Names of the files set aside in the data directory.
  std::vector<std::string> SetAside() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory_)) {
      std::string name = entry.path().filename().string();
      if (name.find(".damaged-") != std::string::npos) names.push_back(name);
    }
    return names;
  }

  // A game in room 6 with some progress, saved through the real path.
  std::vector<uint8_t> SavedGame() {
    Launch();
    State().roomId = 6;
    State().InitialData();
    State().cash = 4.5e20f;
    State().robotLevels[1] = 25;
    Engine().SetPaused(true);
    host_.reset();
    GameRegistry::ResetProcessState();
    return ReadMain();
  }
};

TEST_F(SaveFile, TheFirstTripToTheBackgroundCreatesTheFile) {
  Launch();
  EXPECT_FALSE(std::filesystem::exists(Main()));
  Engine().SetPaused(true);
  EXPECT_TRUE(std::filesystem::exists(Main()));
  EXPECT_EQ(TakePopUp(), "");
}

TEST_F(SaveFile, ASaveAtARoomChangeStartsTheNextProcessInTheNewRoom) {
  Launch();
  host_->Advance(4);
  // The room change's own steps: next room, its initial data, a save, the boot scene.
  State().roomId += 1;
  State().InitialData();
  State().SaveData();
  ReloadThroughBoot();
  Relaunch();
  EXPECT_EQ(State().roomId, 1);
  EXPECT_EQ(State().handmadeOrdersAmountTier[0], 1);
}

TEST_F(SaveFile, DamagedFilesAreSetAsideAndTheBackupOrANewGameTakesOver) {
  std::vector<uint8_t> good = SavedGame();
  ASSERT_FALSE(good.empty());
  GameData anotherClass = SaveManager();
  std::vector<uint8_t> renamed = SaveFileCodec::Encode(anotherClass);
  // "GameData" becomes "GameDatb": another class.
  for (size_t i = 0; i + 8 <= renamed.size(); ++i) {
    if (std::string(renamed.begin() + static_cast<long>(i),
                    renamed.begin() + static_cast<long>(i) + 8) == "GameData") {
      renamed[i + 7] = 'b';
      break;
    }
  }
  std::vector<uint8_t> wrongLength = good;
  // The unlocked-shoes array of 29 entries claims 28.
  for (size_t i = 0; i + 6 <= wrongLength.size(); ++i) {
    if (wrongLength[i] == 15 && wrongLength[i + 1] == 4 && wrongLength[i + 5] == 29) {
      wrongLength[i + 5] = 28;
      break;
    }
  }
  std::vector<uint8_t> random(700);
  for (size_t i = 0; i < random.size(); ++i)
    random[i] = static_cast<uint8_t>(i * 37 + 11);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + 300)},
      {"empty", {}},
      {"random bytes", random},
      {"another class", renamed},
      {"wrong array length", wrongLength},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    std::filesystem::remove_all(dataDirectory_);
    WriteMain(damaged.bytes);
    Launch();
    // No backup: a new game, the file kept aside, the player told once.
    EXPECT_TRUE(State().newPlayer);
    EXPECT_EQ(State().roomId, 0);
    EXPECT_EQ(SetAside().size(), 1u);
    EXPECT_NE(TakePopUp(), "");
    EXPECT_TRUE(State().TakeNotice().empty());
    host_.reset();
    GameRegistry::ResetProcessState();
  }
  // With a good backup beside it, the backup is loaded and nothing it held is lost.
  std::filesystem::remove_all(dataDirectory_);
  SavedGame();
  Launch();
  State().cash = 1;
  Engine().SetPaused(true);  // the room-6 save becomes the backup
  host_.reset();
  GameRegistry::ResetProcessState();
  WriteMain(random);
  Launch();
  EXPECT_EQ(State().roomId, 6);
  EXPECT_EQ(State().cash, 4.5e20f);
  EXPECT_EQ(State().robotLevels[1], 25);
  EXPECT_EQ(SetAside().size(), 1u);
  EXPECT_NE(TakePopUp(), "");
}

TEST_F(SaveFile, ASaveThatCannotBeWrittenKeepsTheGameAndTheLastGoodFile) {
  std::vector<uint8_t> good = SavedGame();
  FullDisk disk;
  LaunchOnAFullDisk(disk);
  State().cash = 3;
  Engine().SetPaused(true);
  EXPECT_NE(TakePopUp(), "");
  Engine().SetPaused(false);
  Engine().SetPaused(true);  // told once only
  EXPECT_EQ(TakePopUp(), "");
  host_->Advance(1);  // the game runs on
  EXPECT_EQ(ReadMain(), good);
  // Space again: the next save goes through.
  disk.full = false;
  Engine().SetPaused(true);
  EXPECT_NE(ReadMain(), good);
  host_.reset();
}

// An autosave is written off the frame: a test waits for the writer, as the next save would,
// before it looks for what the player was told.
TEST_F(SaveFile, AnAutosaveThatCannotBeWrittenIsToldOnceAndTriedAgain) {
  std::vector<uint8_t> good = SavedGame();
  FullDisk disk;
  LaunchOnAFullDisk(disk);
  host_->Advance(60.5);  // the first autosave, at one minute
  host_->FileWork().Finish();
  EXPECT_NE(TakePopUp(), "");
  host_->Advance(60);
  host_->FileWork().Finish();
  EXPECT_EQ(TakePopUp(), "") << "told once only";
  EXPECT_EQ(ReadMain(), good);
  disk.full = false;
  host_->Advance(60);
  host_->FileWork().Finish();
  EXPECT_NE(ReadMain(), good);
  EXPECT_EQ(TakePopUp(), "");
  host_.reset();
}

// A save copied out as text and pasted back: the game goes on from it as from a file read at
// start; a damaged text changes nothing.
TEST_F(SaveFile, ASaveExportedAsTextComesBackAndADamagedOneIsRefused) {
  Launch();
  host_->Advance(4);
  State().cash = 4321;
  State().robotLevels[0] = 7;
  std::string text = State().ExportText();
  State().cash = 5;
  State().robotLevels[0] = 2;
  std::string error;
  EXPECT_FALSE(State().ImportText(text.substr(0, text.size() / 2), error));
  EXPECT_NE(error, "");
  EXPECT_EQ(State().cash, 5);
  ASSERT_TRUE(State().ImportText(text, error)) << error;
  host_->Advance(3.5);
  EXPECT_EQ(State().cash, 4321);
  EXPECT_EQ(State().robotLevels[0], 7);
  EXPECT_EQ(At("**/Room0/Robots/#0/status/level").GetLabel()->text, "7")
      << "the scene starts again from the imported game";
  EXPECT_EQ(SaveFileCodec::Decode(ReadMain()).data.robotLevels[0], 7) << "and it is saved";
}

}  // namespace
}  // namespace game::testing
