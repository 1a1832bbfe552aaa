// Both directions against Mono's BinaryFormatter: it reads every file the game writes, and the
// game reads every file it writes, for a new player, a late game and values at their extremes.
// Then what readers that know fewer members make of a file: a program that knows only the
// GameData class, and today's classes reading a file of a later build with a member added.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"
#include "tests/state/GrownGameData.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"
#include "tests/state/StreamBuilder.h"
#include "tests/state/TempDir.h"

namespace game {
namespace {

#ifdef SOLEMILL_SAVE_PEER

// What one run of the peer program left behind. exitCode starts at -1, so a run that never
// happened can't pass for a success.
struct PeerRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

PeerRun RunPeer(const TempDir& dir, const std::string& args) {
  std::string out = dir.File("peer.out");
  std::string err = dir.File("peer.err");
  // The line goes through the shell, which splits args at spaces and sends both outputs to files;
  // std::system itself gives back only a status.
  std::string command =
      std::string(SOLEMILL_MONO) + " " + SOLEMILL_SAVE_PEER + " " + args + " >" + out + " 2>" + err;
  PeerRun run;
  // This is std::system's own return value, whose encoding depends on the platform, so compare it
  // with 0 and nothing else.
  run.exitCode = std::system(command.c_str());
  run.out = ReadText(out);
  run.err = ReadText(err);
  return run;
}

// Mono writes the state given in text form with the options given, and the game reads it.
SaveFileCodec::DecodeResult WrittenByMono(const TempDir& dir, const GameData& data,
                                          const std::string& options) {
  WriteText(dir.File("state.txt"), SaveText(data));
  PeerRun run =
      RunPeer(dir, "write " + dir.File("state.txt") + " " + dir.File("mono.data") + " " + options);
  // An EXPECT, since gtest's ASSERT macros return from the function without a value and this one
  // must return a result. The error output is shown if the run failed.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return SaveFileCodec::Decode(ReadBytes(dir.File("mono.data")));
}

TEST(MonoPeer, MonoReadsEveryFileTheGameWrites) {
  TempDir dir;
  for (const samples::Named& state : samples::All()) {
    WriteBytes(dir.File("zarn.data"), SaveFileCodec::Encode(state.data));
    PeerRun run = RunPeer(dir, "read " + dir.File("zarn.data"));
    ASSERT_EQ(run.exitCode, 0) << state.name << ": " << run.err;
    // The peer prints what it read in SaveText's form, so both sides can be compared as text, NaN
    // cash included.
    EXPECT_EQ(run.out, SaveText(state.data)) << state.name;
  }
}

TEST(MonoPeer, GameReadsWhatMonoWritesUnderItsOwnLibraryNameWithOrWithoutTypes) {
  TempDir dir;
  // The two option sets make Mono write different type information for the same state, and the
  // game has to read both to the same record.
  for (const char* options : {"", "--types-when-needed"}) {
    for (const samples::Named& state : samples::All()) {
      SaveFileCodec::DecodeResult read = WrittenByMono(dir, state.data, options);
      ASSERT_TRUE(read.ok) << state.name << " " << options << ": " << read.error;
      EXPECT_EQ(SaveText(read.data), SaveText(state.data)) << state.name << " " << options;
    }
  }
}

TEST(MonoPeer, UnderTheGamesLibraryNameMonoWritesTheGamesBytes) {
  TempDir dir;
  for (const samples::Named& state : samples::All()) {
    // Single quotes keep the library name one shell argument. The decoded result is not needed
    // here, as the files are compared byte by byte.
    WrittenByMono(dir, state.data, "--library '" + std::string(SaveFileCodec::kLibraryName) + "'");
    EXPECT_EQ(ReadBytes(dir.File("mono.data")), SaveFileCodec::Encode(state.data)) << state.name;
  }
}

TEST(MonoPeer, GameRefusesAMonoRecordWithoutADate) {
  TempDir dir;
  GameData data = samples::LateGame();
  data.lastDate = "<null>";
  SaveFileCodec::DecodeResult read = WrittenByMono(dir, data, "");
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("lastDate"), std::string::npos) << read.error;
}

// The lines of the first record's members, as a reader of the GameData class alone prints them.
std::string FirstRecordText(const GameData& data) {
  std::string text = SaveText(data);
  size_t at = 0;
  for (const GameDataMember& member : kGameDataMembers) {
    if (member.record == SavedRecord::kGameData) at = text.find('\n', at) + 1;
  }
  return text.substr(0, at);
}

// A program that knows only the GameData class, as the game's first readers do, reads the file
// with one Deserialize and stops at the first record's end; the second record stays unread.
TEST(MonoPeer, AReaderOfTheFirstRecordReadsEveryFileTheGameWritesAndStopsAtItsEnd) {
  TempDir dir;
  for (const samples::Named& state : samples::All()) {
    std::vector<uint8_t> bytes = SaveFileCodec::Encode(state.data);
    size_t second =
        bytes.size() - SaveFileCodec::Encode(samples::FirstRecordOnly(state.data)).size();
    WriteBytes(dir.File("zarn.data"), bytes);
    PeerRun run = RunPeer(dir, "read-first " + dir.File("zarn.data"));
    ASSERT_EQ(run.exitCode, 0) << state.name << ": " << run.err;
    EXPECT_EQ(run.out, FirstRecordText(state.data) + "unread=" + std::to_string(second) + "\n")
        << state.name;
  }
}

// What Mono does with members a class lacks: it reads the members it knows and passes over the
// rest. (The game does not rely on it for the first record: the members added since go in a
// record of their own, which a reader of GameData never reaches.)
TEST(MonoPeer, TheGameDataClassReadsARecordWithMembersItLacks) {
  TempDir dir;
  const GameData data = samples::LateGame();
  StreamBuilder stream;
  stream.second = false;
  for (const GameDataMember& member : kGameDataMembers) {
    if (member.record == SavedRecord::kGameData) stream.members.emplace_back(member.name);
  }
  // Two members the class has never had (written as Int32), one among the others, one last.
  stream.members.insert(stream.members.begin() + 5, "shoesPolished");
  stream.members.push_back("shoesGlued");
  WriteBytes(dir.File("grown.data"), stream.Build(data));
  PeerRun run = RunPeer(dir, "read-first " + dir.File("grown.data"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, FirstRecordText(data) + "unread=0\n");
}

// The test build of the record, with a member added the way a later build adds one.
GrownGameData Grown() {
  GrownGameData grown;
  static_cast<GameData&>(grown) = samples::LateGame();
  grown.shoesWrapped = {11, 0, 22, 0, 33, 0, 44, 1'000'000'000'000};
  return grown;
}

TEST(MonoPeer, MonoAndTheGrownBuildReadEachOthersFiles) {
  TempDir dir;
  const GrownGameData grown = Grown();
  std::vector<uint8_t> written =
      RecordCodec<GrownGameData>::Encode(grown, SaveFileCodec::kLibraryName);
  WriteBytes(dir.File("zarn.data"), written);
  PeerRun read = RunPeer(dir, "read --grown " + dir.File("zarn.data"));
  ASSERT_EQ(read.exitCode, 0) << read.err;
  EXPECT_EQ(read.out, SaveText(grown));

  WriteText(dir.File("state.txt"), SaveText(grown));
  PeerRun write =
      RunPeer(dir, "write --grown " + dir.File("state.txt") + " " + dir.File("mono.data") +
                       " --library '" + std::string(SaveFileCodec::kLibraryName) + "'");
  ASSERT_EQ(write.exitCode, 0) << write.err;
  EXPECT_EQ(ReadBytes(dir.File("mono.data")), written);
}

// Today's classes read a later build's file: the member they lack is passed over, the rest is
// read. Today's game, which refuses a member it does not know, does not.
TEST(MonoPeer, TodaysClassesReadAFileWithAMemberAddedLater) {
  TempDir dir;
  const GrownGameData grown = Grown();
  std::vector<uint8_t> bytes =
      RecordCodec<GrownGameData>::Encode(grown, SaveFileCodec::kLibraryName);
  WriteBytes(dir.File("zarn.data"), bytes);
  PeerRun run = RunPeer(dir, "read " + dir.File("zarn.data"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, SaveText(static_cast<const GameData&>(grown)));

  SaveFileCodec::DecodeResult today = SaveFileCodec::Decode(bytes);
  EXPECT_FALSE(today.ok);
  EXPECT_NE(today.error.find("members, not 0 to"), std::string::npos) << today.error;
}

#else

// Built when no peer is set up, so the run reports a skipped test instead of leaving these checks
// out unnoticed.
TEST(MonoPeer, NeedsMono) {
  GTEST_SKIP() << "Mono is not installed (mono-runtime, mono-mcs)";
}

#endif

}  // namespace
}  // namespace game
