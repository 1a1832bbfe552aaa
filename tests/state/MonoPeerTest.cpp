// Both directions against Mono's BinaryFormatter: it reads every file the game writes, and the
// game reads every file it writes, for a new player, a late game and values at their extremes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"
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
  // Refusing is not enough: the error has to name the member.
  EXPECT_NE(read.error.find("lastDate"), std::string::npos) << read.error;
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
