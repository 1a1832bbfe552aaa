// A test build of the saved record with one member added (GrownGameDataMembers.h, written into
// GrownGameData.h by the same tool as the game's record): what a later build of the game gets
// when a member is added the documented way. Mono's side is in MonoPeerTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"
#include "tests/state/GrownGameData.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

using GrownCodec = RecordCodec<GrownGameData>;

void ExpectTodaysSaveInTheGrownBuild(const std::vector<uint8_t>& bytes, const GameData& today,
                                     const std::string& name) {
  GrownCodec::DecodeResult read = GrownCodec::Decode(bytes);
  ASSERT_TRUE(read.ok) << name << ": " << read.error;
  EXPECT_EQ(SaveText(static_cast<const GameData&>(read.data)), SaveText(today)) << name;
  EXPECT_EQ(read.data.shoesWrapped, decltype(read.data.shoesWrapped){}) << name;
}

TEST(SaveRecordGrowth, TodaysSavesLoadWithTheAddedMemberAtItsStart) {
  for (const samples::Named& state : samples::All()) {
    ExpectTodaysSaveInTheGrownBuild(SaveFileCodec::Encode(state.data), state.data, state.name);
  }
  // The corpus: files of today's game and of Mono, some of the first record alone.
  const std::string corpus = std::string(SOLEMILL_SOURCE_DIR) + "/tests/state/corpus";
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::vector<uint8_t> bytes = ReadBytes(entry.path().string());
    SaveFileCodec::DecodeResult today = SaveFileCodec::Decode(bytes);
    ASSERT_TRUE(today.ok) << entry.path() << ": " << today.error;
    ExpectTodaysSaveInTheGrownBuild(bytes, today.data, entry.path().string());
  }
}

TEST(SaveRecordGrowth, TheGrownBuildsSavesComeBackWhole) {
  GrownGameData late;
  static_cast<GameData&>(late) = samples::LateGame();
  late.shoesWrapped = {1, 2, 3, 4, 5, 6, 7, -8};
  // A state whose only added value is the new member still writes the second record.
  GrownGameData fresh;
  static_cast<GameData&>(fresh) = samples::NewPlayer();
  fresh.shoesWrapped[7] = 1;
  for (const GrownGameData& data : {late, fresh}) {
    GrownCodec::DecodeResult read = GrownCodec::Decode(GrownCodec::Encode(data, "Later"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(SaveText(read.data), SaveText(data));
  }
}

}  // namespace
}  // namespace game
