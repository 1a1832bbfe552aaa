// A save as the game makes it (encode, write, flush, keep the old save as the backup by a hard
// link and a rename, rename the new file in, flush the directory) into a temporary directory on
// this machine's disk, the same on a device without hard links (the backup a flushed copy, as
// in the browser), and a load of it (read, decode). Beside them, what a save costs the frame
// now that the writer thread does the file steps.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/posix/PosixFileSystem.h"
#include "engine/backends/posix/ThreadFileWorker.h"
#include "game/saving/SaveFileStore.h"
#include "game/saving/SaveWriter.h"
#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/SaveFileCodec.h"

namespace {

// The moment the benchmarks' games were saved, in UTC ticks.
constexpr int64_t kSavedAt = 638456598000000000;

game::GameData LateGame() {
  game::GameData data;
  data.lastDate = game::LastDate::Format(kSavedAt);
  data.cash = 8.5e12f;
  data.roomId = 6;
  for (int i = 0; i < game::GameData::robotCount; ++i)
    data.robotLevels[i] = 30 - i;
  for (int spot = 0; spot < game::GameData::spotCount; ++spot) {
    data.shoeSpotLevels[spot] = 50 - spot;
    for (int shoe = 0; shoe < game::GameData::shoeCount; ++shoe) {
      data.shoeSpotsWarehouseAmounts[spot][shoe] = spot * 1000 + shoe;
    }
  }
  return data;
}

// The same game with goals reached and its statistics counting: what it adds is in the file's
// second record, which a game like this always writes.
game::GameData LateGameWithGoals() {
  game::GameData data = LateGame();
  data.timePlayed = 98765.4375;
  data.timeAwayCollected = 3'456'789;
  data.shoesMadeByRobots = 12'345'678'901;
  data.shoesMadeByHand = 54'321;
  data.shoesSold = 12'345'000'002;
  for (int room = 0; room <= data.roomId; ++room) {
    data.cashEarned[room] = 1.5e12 * (room + 1);
    data.roomReachedAt[room] = kSavedAt - (7 - room) * game::LastDate::kTicksPerDay;
  }
  data.ordersSent = 4'242;
  data.extraOrdersSent = 311;
  data.bestCombo = 9;
  data.perfectHits = 7'070;
  data.blueprintsPrinted = 160;
  data.hourglassesUsed = 58;
  data.boxesClaimed = 93;
  data.spotSkinsWorn = {true, false, true, true};
  data.robotSkinsWorn = {true, true, true, false};
  for (int goal = 0; goal < 31; ++goal) {
    data.goalsReached[goal] = true;
    data.goalsClaimed[goal] = goal < 27;
  }
  data.dailyGiftDay = static_cast<int>(kSavedAt / game::LastDate::kTicksPerDay) + 1;
  data.dailyGiftStreak = 4;
  data.dailyGiftClaimedAt = kSavedAt - 3600 * game::LastDate::kTicksPerSecond;
  return data;
}

// The benchmarks below run once for each: `/second_record:0` the first record alone (a game
// whose added members are all at their start), `/second_record:1` both records.
game::GameData Saved(const benchmark::State& state) {
  return state.range(0) != 0 ? LateGameWithGoals() : LateGame();
}

struct TempDirectory {
  std::string path;
  TempDirectory() {
    path = (std::filesystem::temp_directory_path() / "solemill-bench-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) path.clear();
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

void BM_SaveWithFsync(benchmark::State& state) {
  TempDirectory dir;
  engine::PosixFileSystem files;
  game::SaveFileStore store(files, dir.path);
  store.Load("bench");
  game::GameData data = LateGame();
  for (auto _ : state) {
    if (!store.Save(data).ok) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveWithFsync)->Unit(benchmark::kMicrosecond);

// This machine's files with hard links refused, as Emscripten's file system refuses them.
class NoHardLinks : public engine::PosixFileSystem {
 public:
  Status Link(const std::string&, const std::string&) override {
    return Status::Unsupported("no hard links");
  }
};

void BM_SaveWithFsyncNoHardLinks(benchmark::State& state) {
  TempDirectory dir;
  NoHardLinks files;
  game::SaveFileStore store(files, dir.path);
  store.Load("bench");
  game::GameData data = LateGame();
  for (auto _ : state) {
    if (!store.Save(data).ok) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveWithFsyncNoHardLinks)->Unit(benchmark::kMicrosecond);

// The frame's share of a save as the game makes it: the record encoded and handed to the
// writer thread, whose file steps go on meanwhile (a save asked for while one is written
// replaces the one waiting, so most of these never reach the disk).
void BM_SaveHandedToTheWriter(benchmark::State& state) {
  TempDirectory dir;
  engine::PosixFileSystem files;
  engine::ThreadFileWorker worker;
  game::SaveWriter writer(files, dir.path, worker, [](const std::string&) {});
  writer.Load("bench");
  game::GameData data = Saved(state);
  for (auto _ : state) {
    writer.Save(data);
  }
  writer.Finish();
}
BENCHMARK(BM_SaveHandedToTheWriter)
    ->ArgName("second_record")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
  TempDirectory dir;
  engine::PosixFileSystem files;
  game::SaveFileStore(files, dir.path).Save(Saved(state));
  for (auto _ : state) {
    game::SaveFileStore store(files, dir.path);
    game::SaveFileStore::LoadReport report = store.Load("bench");
    if (report.outcome != game::SaveFileStore::LoadReport::Outcome::Loaded) {
      state.SkipWithError("the load failed");
    }
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_Load)->ArgName("second_record")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EncodeDecode(benchmark::State& state) {
  game::GameData data = Saved(state);
  for (auto _ : state) {
    std::vector<uint8_t> bytes = game::SaveFileCodec::Encode(data);
    benchmark::DoNotOptimize(game::SaveFileCodec::Decode(bytes));
  }
}
BENCHMARK(BM_EncodeDecode)->ArgName("second_record")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Microseconds Mono's BinaryFormatter takes to write and read the record in `file`, timed by
// the peer program itself (its start-up is left out); 0 when it cannot run.
double MonoRoundTrip(const std::string& file, int rounds) {
#if defined(SOLEMILL_MONO) && defined(SOLEMILL_SAVE_PEER)
  std::string command = std::string(SOLEMILL_MONO) + " " + SOLEMILL_SAVE_PEER + " time " + file +
                        " " + std::to_string(rounds);
  FILE* peer = popen(command.c_str(), "r");
  if (!peer) return 0;
  double microseconds = 0;
  if (fscanf(peer, "%lf", &microseconds) != 1) microseconds = 0;
  return pclose(peer) == 0 ? microseconds : 0;
#else
  (void)file;
  (void)rounds;
  return 0;
#endif
}

// The same encode and decode as BM_EncodeDecode beside Mono's own write and read of the same
// record, measured in the same run, and how many times faster the game's codec is. A fixed
// number of rounds, so the benchmark runs once, with one run of the peer (some ten seconds),
// rather than again and again while it finds a count.
void BM_CodecAgainstMono(benchmark::State& state) {
  TempDirectory dir;
  game::GameData data = Saved(state);
  std::string file = dir.path + "/late.data";
  std::vector<uint8_t> record = game::SaveFileCodec::Encode(data);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(record.data()),
             static_cast<std::streamsize>(record.size()));
  double mono = MonoRoundTrip(file, 20000);
  if (mono <= 0) {
    state.SkipWithError("the Mono peer did not run (mono-runtime, mono-mcs)");
    return;
  }
  auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    std::vector<uint8_t> bytes = game::SaveFileCodec::Encode(data);
    benchmark::DoNotOptimize(game::SaveFileCodec::Decode(bytes));
  }
  std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - started;
  double ours = spent.count() / static_cast<double>(state.iterations());
  state.counters["ours_us"] = ours;
  state.counters["mono_us"] = mono;
  state.counters["times_faster"] = mono / ours;
}
BENCHMARK(BM_CodecAgainstMono)
    ->ArgName("second_record")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
