// Saves written off the frame: the writer's thread takes one save at a time, a save asked for
// while another is being written replaces any still waiting, waiting for the writer (a trip to
// the background) and going away (the app closing) leave the last save on the disk, and what a
// failed save tells reaches the frame's thread once. Without threads the same steps run at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/posix/ThreadFileWorker.h"
#include "engine/platform/InlineFileWorker.h"
#include "game/saving/SaveWriter.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FaultyFileSystem.h"
#include "tests/state/FileBytes.h"
#include "tests/state/GatedFileSystem.h"
#include "tests/state/SampleStates.h"
#include "tests/state/TempDir.h"

namespace game {
namespace {

// Save number `n`: every one differs.
GameData Record(int n) {
  GameData data = samples::LateGame();
  data.handmadeExp = n;
  return data;
}

int NumberIn(const std::vector<uint8_t>& bytes) {
  SaveFileCodec::DecodeResult decoded = SaveFileCodec::Decode(bytes);
  return decoded.ok ? decoded.data.handmadeExp : -1;
}

// The numbers of the saves a device was given to write, in order.
std::vector<int> NumbersWritten(GatedFileSystem& files) {
  std::vector<int> numbers;
  for (const std::vector<uint8_t>& bytes : files.Written())
    numbers.push_back(NumberIn(bytes));
  return numbers;
}

// Opens the gate a little later from another thread, as the disk finishing would: a caller
// that did not wait for it would find the save not yet written.
std::thread OpenSoon(GatedFileSystem& files) {
  return std::thread([&files] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    files.Open();
  });
}

class SaveWriterOnAThread : public ::testing::Test {
 protected:
  std::string Main() const { return temp_.File("data/zarn.data"); }
  std::string Backup() const { return Main() + ".bak"; }
  std::unique_ptr<SaveWriter> MakeWriter() {
    auto writer = std::make_unique<SaveWriter>(files_, temp_.File("data"), worker_,
                                               [this](const std::string& message) {
                                                 told_.push_back(message);
                                                 toldOn_.push_back(std::this_thread::get_id());
                                               });
    writer->Load("t0");
    return writer;
  }

  TempDir temp_;
  GatedFileSystem files_;
  engine::ThreadFileWorker worker_;
  std::vector<std::string> told_;
  std::vector<std::thread::id> toldOn_;
};

TEST_F(SaveWriterOnAThread, SavesAskedForDuringAWriteLeaveOnlyTheNewestToWrite) {
  std::unique_ptr<SaveWriter> writer = MakeWriter();
  files_.Shut();
  writer->Save(Record(1));
  files_.WaitUntilHeld();
  for (int n = 2; n <= 5; ++n)
    writer->Save(Record(n));
  files_.Open();
  writer->Finish();
  EXPECT_EQ(NumbersWritten(files_), (std::vector<int>{1, 5}));
  EXPECT_EQ(NumberIn(ReadBytes(Main())), 5);
  EXPECT_EQ(NumberIn(ReadBytes(Backup())), 1);
  EXPECT_TRUE(told_.empty());
}

TEST_F(SaveWriterOnAThread, FinishReturnsWithTheSaveOnTheDisk) {
  std::unique_ptr<SaveWriter> writer = MakeWriter();
  files_.Shut();
  writer->Save(Record(1));
  files_.WaitUntilHeld();
  std::thread disk = OpenSoon(files_);
  writer->Finish();
  EXPECT_EQ(NumberIn(ReadBytes(Main())), 1);
  EXPECT_TRUE(writer->Collect());
  disk.join();
}

TEST_F(SaveWriterOnAThread, GoingAwayFinishesTheSaveHandedOver) {
  std::unique_ptr<SaveWriter> writer = MakeWriter();
  files_.Shut();
  writer->Save(Record(1));
  files_.WaitUntilHeld();
  writer->Save(Record(2));
  std::thread disk = OpenSoon(files_);
  writer.reset();
  EXPECT_EQ(NumberIn(ReadBytes(Main())), 2);
  disk.join();

  // The worker itself, going away with work still waiting behind the work it runs, runs it.
  bool ranTheWaiting = false;
  {
    engine::ThreadFileWorker worker;
    files_.Shut();
    worker.Post(
        [this] {
          engine::FileSystem::Handle file = -1;
          if (files_.CreateTruncate(temp_.File("held"), file).ok) files_.Close(file);
        },
        nullptr);
    files_.WaitUntilHeld();
    worker.Post([&ranTheWaiting] { ranTheWaiting = true; }, nullptr);
    disk = OpenSoon(files_);
  }
  EXPECT_TRUE(ranTheWaiting);
  disk.join();
}

TEST_F(SaveWriterOnAThread, SaveNowWaitsForTheSavesBeforeItAndAnswers) {
  std::unique_ptr<SaveWriter> writer = MakeWriter();
  files_.Shut();
  writer->Save(Record(1));
  files_.WaitUntilHeld();
  std::thread disk = OpenSoon(files_);
  EXPECT_TRUE(writer->SaveNow(Record(2)).ok);
  EXPECT_EQ(NumbersWritten(files_), (std::vector<int>{1, 2}));
  EXPECT_EQ(NumberIn(ReadBytes(Main())), 2);
  disk.join();
}

// This machine's files until the disk fills up.
class FillingDisk : public engine::PosixFileSystem {
 public:
  std::atomic<bool> full{false};
  Status Write(Handle file, std::span<const uint8_t> bytes) override {
    if (full) return Status::Failed("no space left on the device");
    return PosixFileSystem::Write(file, bytes);
  }
};

TEST(SaveWriterFailures, AFailedSaveIsToldOnceOnTheFramesThread) {
  TempDir temp;
  FillingDisk disk;
  engine::ThreadFileWorker worker;
  std::vector<std::string> told;
  std::vector<std::thread::id> toldOn;
  SaveWriter writer(disk, temp.File("data"), worker, [&](const std::string& message) {
    told.push_back(message);
    toldOn.push_back(std::this_thread::get_id());
  });
  writer.Load("t0");
  writer.Save(Record(1));
  writer.Finish();
  disk.full = true;
  for (int n = 2; n <= 4; ++n) {
    writer.Save(Record(n));
    writer.Finish();
  }
  ASSERT_EQ(told.size(), 1u) << "told at the first failure, not at every retry";
  EXPECT_EQ(told[0],
            "The game could not be saved. Your last save is kept, and the game will try again.");
  EXPECT_EQ(NumberIn(ReadBytes(temp.File("data/zarn.data"))), 1);
  // A save that goes through, then the disk fills again: told again.
  disk.full = false;
  writer.Save(Record(5));
  writer.Finish();
  disk.full = true;
  writer.Save(Record(6));
  // Not waited for: the frame's next look after the write is done tells it.
  while (!writer.Collect()) {
    std::this_thread::yield();
  }
  EXPECT_EQ(told.size(), 2u);
  for (std::thread::id thread : toldOn)
    EXPECT_EQ(thread, std::this_thread::get_id());
  writer.Finish();
}

// The same saves, with a failure among them, straight through the store and through the writer
// on a thread and inline: the device sees the very same steps, and the player hears the same.
TEST(SaveWriterSteps, TheWriterTakesTheStoresStepsInTheStoresOrder) {
  const std::string dir = "/data/solemill";
  auto saves = [](auto save, FaultyFileSystem& files) {
    save(Record(1));
    save(Record(2));
    files.FailEvery("sync", "input/output error");
    save(Record(3));
    save(Record(4));
    files.ClearFaults();
    save(Record(5));
  };

  FaultyFileSystem direct;
  std::vector<std::string> toldDirect;
  SaveFileStore store(direct, dir);
  store.Load("t0");
  saves(
      [&](const GameData& data) {
        SaveFileStore::SaveReport report = store.Save(data);
        if (report.tellPlayer) toldDirect.push_back(report.PlayerMessage());
      },
      direct);
  ASSERT_EQ(toldDirect.size(), 1u);

  engine::ThreadFileWorker thread;
  engine::InlineFileWorker onTheSpot;
  struct Way {
    const char* name;
    engine::FileWorker& worker;
  };
  for (const Way& way : {Way{"on a thread", thread}, Way{"inline", onTheSpot}}) {
    SCOPED_TRACE(way.name);
    FaultyFileSystem files;
    std::vector<std::string> told;
    SaveWriter writer(files, dir, way.worker,
                      [&](const std::string& message) { told.push_back(message); });
    writer.Load("t0");
    bool inlineWay = &way.worker == &onTheSpot;
    saves(
        [&](const GameData& data) {
          size_t before = told.size();
          writer.Save(data);
          if (inlineWay && data.handmadeExp == 3) {
            EXPECT_EQ(told.size(), before + 1) << "told before the save returns, as ever";
          }
          writer.Finish();
        },
        files);
    EXPECT_EQ(files.Trace(), direct.Trace());
    EXPECT_EQ(told, toldDirect);
    EXPECT_EQ(files.FileAt(dir + "/zarn.data"), direct.FileAt(dir + "/zarn.data"));
  }
}

}  // namespace
}  // namespace game
