#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backends/headless/FilePrefs.h"
#include "engine/backends/posix/PosixFileSystem.h"
#include "engine/backends/services/LocalLeaderboard.h"
#include "engine/backends/services/LocalProfile.h"
#include "game/saving/SaveFileStore.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"
#include "tests/state/SampleStates.h"
#include "tests/state/TempDir.h"

namespace game {
namespace {

using Outcome = SaveFileStore::LoadReport::Outcome;

std::vector<uint8_t> Bytes(const GameData& data) {
  return SaveFileCodec::Encode(data);
}

// A data directory on this machine's disk with a directory beside it that the game must never
// write to, holding one file of its own.
class DataDirectory {
 public:
  DataDirectory() : dir_(temp_.File("data")), outside_(temp_.File("elsewhere")) {
    std::filesystem::create_directories(dir_);
    std::filesystem::create_directories(outside_);
    WriteText(Outside("victim"), "not the game's");
  }

  const std::string& Dir() const { return dir_; }
  std::string File(const std::string& name) const { return dir_ + "/" + name; }
  std::string Outside(const std::string& name) const { return outside_ + "/" + name; }

  // `name` in the data directory becomes a link to `target` outside it.
  void Plant(const std::string& name, const std::string& target) {
    ASSERT_EQ(::symlink(Outside(target).c_str(), File(name).c_str()), 0) << name;
  }

  // Every file outside, with its bytes.
  std::map<std::string, std::string> OutsideFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(outside_))
      files[entry.path().filename().string()] = ReadText(entry.path().string());
    return files;
  }

  bool IsPlainFile(const std::string& name) const {
    struct stat info;
    return ::lstat(File(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }
  bool IsThere(const std::string& name) const {
    struct stat info;
    return ::lstat(File(name).c_str(), &info) == 0;
  }

 private:
  TempDir temp_;
  std::string dir_;
  std::string outside_;
};

const std::map<std::string, std::string> kUntouched = {{"victim", "not the game's"}};

// Links left in the data directory under the names a save writes, pointing outside it, either
// nowhere ("x") or at a file of someone else's ("victim"). Every save goes on working, writes
// nothing outside, and leaves plain files in the directory.
TEST(DataDirectoryLinks, ASaveNeverWritesThroughALink) {
  for (const char* name : {"zarn.data.tmp", "zarn.data.bak.tmp", "zarn.data.bak"}) {
    for (const char* target : {"x", "victim"}) {
      std::string label = std::string(name) + " -> " + target;
      DataDirectory data;
      engine::PosixFileSystem files;
      ASSERT_TRUE(SaveFileStore(files, data.Dir()).Save(samples::NewPlayer()).ok);
      data.Plant(name, target);

      SaveFileStore store(files, data.Dir());
      ASSERT_EQ(store.Load("t").outcome, Outcome::Loaded) << label;
      for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(store.Save(samples::LateGame()).ok) << label << ", save " << save;

      EXPECT_EQ(data.OutsideFiles(), kUntouched) << label;
      EXPECT_TRUE(data.IsPlainFile("zarn.data")) << label;
      EXPECT_TRUE(data.IsPlainFile("zarn.data.bak")) << label;
      EXPECT_EQ(ReadBytes(data.File("zarn.data")), Bytes(samples::LateGame())) << label;
      EXPECT_FALSE(data.IsThere("zarn.data.tmp")) << label;
      EXPECT_FALSE(data.IsThere("zarn.data.bak.tmp")) << label;
      EXPECT_EQ(SaveFileStore(files, data.Dir()).Load("t").outcome, Outcome::Loaded) << label;
    }
  }
}

// A save file that is itself a link is not read through: it is set aside like a damaged one
// (the link kept as it is), and the game goes on from the backup in a plain file of its own.
TEST(DataDirectoryLinks, ASaveThatIsALinkIsSetAsideNotFollowed) {
  DataDirectory data;
  engine::PosixFileSystem files;
  WriteBytes(data.Outside("victim"), Bytes(samples::LateGame()));
  SaveFileStore first(files, data.Dir());
  first.Load("t");
  ASSERT_TRUE(first.Save(samples::NewPlayer()).ok);
  ASSERT_TRUE(first.Save(samples::NewPlayer()).ok);
  ASSERT_EQ(::unlink(data.File("zarn.data").c_str()), 0);
  data.Plant("zarn.data", "victim");
  // A link with the set-aside name is taken too: the next name is used.
  data.Plant("zarn.data.damaged-t", "x");

  SaveFileStore store(files, data.Dir());
  SaveFileStore::LoadReport report = store.Load("t");
  EXPECT_EQ(report.outcome, Outcome::RestoredBackup) << report.problem;
  EXPECT_EQ(report.setAside, std::vector<std::string>{data.File("zarn.data.damaged-t-2")});
  EXPECT_TRUE(data.IsPlainFile("zarn.data"));
  ASSERT_TRUE(store.Save(samples::NewPlayer()).ok);

  EXPECT_EQ(ReadBytes(data.Outside("victim")), Bytes(samples::LateGame()));
  EXPECT_EQ(data.OutsideFiles().size(), 1u);
  EXPECT_EQ(std::filesystem::read_symlink(data.File("zarn.data.damaged-t-2")).string(),
            data.Outside("victim"));
  EXPECT_TRUE(data.IsPlainFile("zarn.data"));
}

// The other files the game keeps in the data directory are replaced the same way: neither a
// link under their temporary name nor the file itself being a link sends a write outside.
TEST(DataDirectoryLinks, PreferencesAndTheLocalServicesNeverWriteThroughALink) {
  struct Writer {
    std::string name;
    // Writes the file for the `round`-th time.
    std::function<void(engine::FileSystem&, const std::string&, int round)> write;
  };
  const std::vector<Writer> writers = {
      {"prefs", [](engine::FileSystem& files, const std::string& dir,
                   int round) { engine::FilePrefs(files, dir).SetInt("sound", round); }},
      {"profile",
       [](engine::FileSystem& files, const std::string& dir, int round) {
         ASSERT_TRUE(
             engine::LocalProfile(files, dir).SetDisplayName("Mirra " + std::to_string(round)).ok);
       }},
      {"leaderboard",
       [](engine::FileSystem& files, const std::string& dir, int round) {
         engine::FileSystem::Status status;
         ASSERT_TRUE(engine::LocalLeaderboard(files, dir).Report("cash", "Mirra", round, &status));
         ASSERT_TRUE(status.ok) << status.error;
       }},
  };
  for (const Writer& writer : writers) {
    for (const std::string& linked : {writer.name + ".tmp", writer.name}) {
      for (const char* target : {"x", "victim"}) {
        std::string label = linked + " -> " + target;
        DataDirectory data;
        engine::PosixFileSystem files;
        data.Plant(linked, target);
        writer.write(files, data.Dir(), 1);
        writer.write(files, data.Dir(), 2);
        EXPECT_EQ(data.OutsideFiles(), kUntouched) << label;
        EXPECT_TRUE(data.IsPlainFile(writer.name)) << label;
        EXPECT_FALSE(data.IsThere(writer.name + ".tmp")) << label;
      }
    }
  }
}

}  // namespace
}  // namespace game
