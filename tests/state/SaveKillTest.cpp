// Real kills: a child process saves again and again through the real store on this machine's
// disk and is killed with SIGKILL at a random moment, a few hundred times over one data
// directory. After every kill "zarn.data" must be there and hold one of the records the child
// saved, never an older one than the kill before left, and the next start must load it without
// telling the player anything. Every surviving file is then read by Mono's own BinaryFormatter
// too, in one run of the peer. The delays come from a fixed seed (SOLEMILL_KILL_SEED sets
// another), so a failure reproduces. The same again with the saves handed to the game's writer
// thread, as the game makes them, so the kill can land while the frame goes on.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/posix/PosixFileSystem.h"
#include "engine/backends/posix/ThreadFileWorker.h"
#include "game/saving/SaveFileStore.h"
#include "game/saving/SaveWriter.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"
#include "tests/state/TempDir.h"

namespace game {
namespace {

constexpr int kKills = 240;
constexpr int kMaxDelayMicroseconds = 12000;
constexpr unsigned kDefaultSeed = 20261224;

// Save number `n`: a late game holding the number as its hourglass uses, so every save differs.
GameData Record(int n) {
  GameData data = samples::Playable(samples::LateGame());
  data.hourglassAmount = n;
  return data;
}

// The child: loads like a start of the game, then saves the next numbers until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& dir) {
  engine::PosixFileSystem files;
  SaveFileStore store(files, dir);
  SaveFileStore::LoadReport report = store.Load("kill");
  int n = report.Usable() ? report.data.hourglassAmount : 0;
  for (;;) {
    if (!store.Save(Record(++n)).ok) _exit(3);
  }
}

// The child as the game saves: each record handed to the writer thread, the next one asked
// for at once (most replace one still waiting), until it is killed.
[[noreturn]] void SaveOnTheWriterUntilKilled(const std::string& dir) {
  engine::PosixFileSystem files;
  engine::ThreadFileWorker worker;
  SaveWriter writer(files, dir, worker, [](const std::string&) { _exit(3); });
  SaveFileStore::LoadReport report = writer.Load("kill");
  int n = report.Usable() ? report.data.hourglassAmount : 0;
  for (;;) {
    writer.Save(Record(++n));
  }
}

using Child = void (*)(const std::string& dir);

unsigned Seed() {
  const char* given = std::getenv("SOLEMILL_KILL_SEED");
  return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : kDefaultSeed;
}

struct KillRun {
  std::vector<std::string> survivors;  // a copy of zarn.data after each kill
  std::vector<int> numbers;            // the save number each one holds
  int killsAfterASave = 0;             // kills that found a newer file than the one before
};

// Kills the saving child `kKills` times; checks zarn.data after each kill.
KillRun KillWhileSaving(const TempDir& temp, unsigned seed, Child saving) {
  KillRun run;
  std::string dir = temp.File("data");
  std::filesystem::create_directories(temp.File("survivors"));
  engine::PosixFileSystem files;
  EXPECT_TRUE(SaveFileStore(files, dir).Save(Record(0)).ok);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  int last = 0;
  for (int round = 0; round < kKills; ++round) {
    std::string at = "kill " + std::to_string(round) + " of seed " + std::to_string(seed);
    int wait = delay(random);
    pid_t child = fork();
    if (child < 0) {
      ADD_FAILURE() << "fork failed";
      return run;
    }
    if (child == 0) saving(dir);
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      ADD_FAILURE() << at << ": the child stopped by itself (a save failed)";
      return run;
    }

    std::string main = dir + "/zarn.data";
    if (!std::filesystem::exists(main)) {
      ADD_FAILURE() << at << ": no zarn.data";
      return run;
    }
    std::vector<uint8_t> bytes = ReadBytes(main);
    SaveFileCodec::DecodeResult decoded = SaveFileCodec::Decode(bytes);
    if (!decoded.ok) {
      ADD_FAILURE() << at << ": zarn.data does not decode: " << decoded.error;
      return run;
    }
    int n = decoded.data.hourglassAmount;
    EXPECT_EQ(SaveText(decoded.data), SaveText(Record(n))) << at;
    EXPECT_GE(n, last) << at << ": an older save than the last kill left";
    run.killsAfterASave += n > last ? 1 : 0;
    last = n;

    SaveFileStore::LoadReport start = SaveFileStore(files, dir).Load("check");
    EXPECT_EQ(start.outcome, SaveFileStore::LoadReport::Outcome::Loaded)
        << at << ": " << start.problem;
    EXPECT_FALSE(start.TellPlayer()) << at;

    std::string copy = temp.File("survivors/" + std::to_string(round) + ".data");
    WriteBytes(copy, bytes);
    run.survivors.push_back(copy);
    run.numbers.push_back(n);
  }
  return run;
}

#ifdef SOLEMILL_SAVE_PEER

// The peer's "read-each" output: the text it printed for each file.
std::map<std::string, std::string> PeerTexts(const std::string& output) {
  std::map<std::string, std::string> texts;
  std::istringstream lines(output);
  std::string line;
  std::string file;
  while (std::getline(lines, line)) {
    if (line.rfind("== ", 0) == 0) {
      file = line.substr(3);
      texts[file];
    } else {
      texts[file] += line + "\n";
    }
  }
  return texts;
}

void CheckWithMono(const TempDir& temp, const KillRun& run) {
  std::string command = std::string(SOLEMILL_MONO) + " " + SOLEMILL_SAVE_PEER + " read-each";
  for (const std::string& file : run.survivors)
    command += " " + file;
  std::string out = temp.File("peer.out");
  command += " >" + out + " 2>" + temp.File("peer.err");
  int exitCode = std::system(command.c_str());
  EXPECT_EQ(exitCode, 0) << ReadText(temp.File("peer.err"));
  std::map<std::string, std::string> texts = PeerTexts(ReadText(out));
  ASSERT_EQ(texts.size(), run.survivors.size());
  for (size_t i = 0; i < run.survivors.size(); ++i) {
    EXPECT_EQ(texts[run.survivors[i]], SaveText(Record(run.numbers[i])))
        << "Mono on the file left by kill " << i;
  }
}

#endif

TEST(SaveKill, EveryKillDuringRepeatedSavesLeavesASaveBothReadersRead) {
  TempDir temp;
  unsigned seed = Seed();
  KillRun run = KillWhileSaving(temp, seed, SaveUntilKilled);
  ASSERT_EQ(static_cast<int>(run.survivors.size()), kKills);
  std::cout << "[ kills    ] " << kKills << " SIGKILLs (seed " << seed << "), "
            << run.killsAfterASave << " after at least one new save, last save number "
            << run.numbers.back() << "\n";
  RecordProperty("kills", kKills);
#ifdef SOLEMILL_SAVE_PEER
  CheckWithMono(temp, run);
#endif
}

TEST(SaveKill, EveryKillWhileTheWriterThreadSavesLeavesASave) {
  TempDir temp;
  unsigned seed = Seed();
  KillRun run = KillWhileSaving(temp, seed, SaveOnTheWriterUntilKilled);
  ASSERT_EQ(static_cast<int>(run.survivors.size()), kKills);
  std::cout << "[ kills    ] " << kKills << " SIGKILLs on the writer thread (seed " << seed << "), "
            << run.killsAfterASave << " after at least one new save, last save number "
            << run.numbers.back() << "\n";
  EXPECT_GT(run.killsAfterASave, 0);
}

#ifndef SOLEMILL_SAVE_PEER
TEST(SaveKill, MonoReadsEveryFileAKillLeaves) {
  GTEST_SKIP() << "Mono is not installed (mono-runtime, mono-mcs): the files left by the kills "
                  "were read by the game's reader only";
}
#endif

}  // namespace
}  // namespace game
