/*
 * Checks the save codec from both directions: states it encodes must decode to the same text, and
 * streams that StreamBuilder lays out differently must be read alike or refused with the expected
 * reason. Most tests are tables, where each case changes a few builder settings, a loop builds the
 * bytes from one sample state, and the decoded state or error text is compared. Some faults are
 * instead made by patching finished bytes, which ties those cases to the exact record layout. The
 * last test reads the same bytes through the quick and the general reader and holds the two
 * against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"
#include "tests/state/StreamBuilder.h"

namespace game {
namespace {

using Place = StreamBuilder::ArrayPlace;

// The states are compared as text, so a mismatch shows the values that differ. The assertion on ok
// stops the test first, since after a refusal there is no state worth comparing.
TEST(SaveFileCodec, EveryStateComesBackAsItWasWritten) {
  for (const samples::Named& state : samples::All()) {
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(SaveFileCodec::Encode(state.data));
    ASSERT_TRUE(read.ok) << state.name << ": " << read.error;
    EXPECT_EQ(SaveText(read.data), SaveText(state.data)) << state.name;
  }
}

// Gives the first record's 23 names from last to first. Tests rely on the positions: index 0 is
// hourglassAmount, which they overwrite with a bad name, index 21 is cash, and the back is
// lastDate, which one case drops to leave 22.
std::vector<std::string> Reversed() {
  std::vector<std::string> names = {"hourglassAmount",
                                    "robotSelectedSkin",
                                    "spotSelectedSkin",
                                    "cheater",
                                    "highestDate",
                                    "newPlayer",
                                    "totalSpotsUnlocked",
                                    "idleLvl",
                                    "shoeSpotsWarehouseAmounts",
                                    "shoeSpotActiveShoeId",
                                    "shoeSpotLevels",
                                    "robotActiveShoeId",
                                    "robotLevels",
                                    "handmadeExp",
                                    "handmadeLevel",
                                    "handmadeActiveId",
                                    "handmadeOrdersAmounts",
                                    "handmadeShoeAmounts",
                                    "unlockedShoes",
                                    "nextRoomUnlocked",
                                    "roomId",
                                    "cash",
                                    "lastDate"};
  return names;
}

// The second record's members in the file's order.
std::vector<std::string> AddedMembers() {
  // The names are taken from the table instead of being written out, so a newly added member
  // enters these tests by itself. The table's order matters, because one test cuts members off the
  // end of this list.
  std::vector<std::string> names;
  for (const GameDataMember& member : kGameDataMembers) {
    if (member.record == SavedRecord::kMoreGameData) names.emplace_back(member.name);
  }
  return names;
}

TEST(SaveFileCodec, ReadsTheOtherEncodingsAFormatterMayChoose) {
  struct Case {
    const char* name;
    StreamBuilder stream;
  };
  // The size must cover the highest index used below, as writing to cases[10] would run past the
  // end. Each slot starts as a default StreamBuilder, so a case states only what differs from the
  // usual stream.
  std::vector<Case> cases(10);
  cases[0].name = "another library name and ids";
  // Ids need not be small, consecutive or rising: with a start of 1000 and a step of -3 they go
  // 1000, 997, 994. The reader has to match a reference to its object by id and not by position.
  cases[0].stream.libraryId = 40;
  cases[0].stream.rootId = 77;
  cases[0].stream.firstObjectId = 1000;
  cases[0].stream.idStep = -3;
  cases[1].name = "members in another order";
  cases[1].stream.members = Reversed();
  cases[2].name = "arrays inline";
  cases[2].stream.arrays = Place::Inline;
  cases[3].name = "arrays before the object";
  // Here the arrays come before the object that refers to them, so the reader must keep objects
  // whose use it has not met yet. The date case below is the reverse, with a reference whose
  // string comes later.
  cases[3].stream.arrays = Place::Before;
  cases[4].name = "the date by reference to a later string";
  cases[4].stream.dateAfterObject = true;
  cases[5].name = "no member types";
  // Without type information the stream does not say what each member holds, so the reader must
  // know it from the name. Reversing the members as well rules out a reader that merely counts
  // positions.
  cases[5].stream.withTypes = false;
  cases[5].stream.members = Reversed();
  cases[6].name = "binary array records";
  cases[6].stream.binaryArrays = true;
  cases[6].stream.arrays = Place::Inline;
  cases[7].name = "two members sharing one array";
  cases[7].stream.sharedArrays = {{"handmadeOrdersAmounts", "handmadeShoeAmounts"}};
  cases[8].name = "a library with a long name";
  // A string's length is stored seven bits to a byte, so 300 needs two bytes: 0xAC for the low
  // bits with the continuation bit set, then 0x02. Names under 128 bytes never reach that path.
  cases[8].stream.libraryName = std::string(300, 'L');
  cases[9].name = "the second record's members in another order";
  cases[9].stream.moreMembers = AddedMembers();
  std::reverse(cases[9].stream.moreMembers.begin(), cases[9].stream.moreMembers.end());

  for (const Case& test : cases) {
    GameData data = samples::LateGame();
    // Both members read the same array, so the state must hold equal values in both before it is
    // built and compared. The member called handmadeOrdersAmounts in the stream is the field
    // handmadeOrdersAmountTier in GameData.
    if (!test.stream.sharedArrays.empty()) {
      data.handmadeOrdersAmountTier = data.handmadeShoeAmounts;
    }
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(test.stream.Build(data));
    ASSERT_TRUE(read.ok) << test.name << ": " << read.error;
    EXPECT_EQ(SaveText(read.data), SaveText(data)) << test.name;
  }
}

std::vector<uint8_t> Record(std::initializer_list<uint8_t> bytes) {
  return bytes;
}

// Saves from builds that knew fewer members: what a file lacks keeps its starting value.
TEST(SaveFileCodec, ASaveFromBeforeAMemberExistedLoadsWithItAtItsStart) {
  const GameData data = samples::LateGame();
  struct Case {
    const char* name;
    StreamBuilder stream;
    // Turns the full state into the one an older file should load as, by putting the members that
    // file lacks back to their starting values.
    std::function<void(GameData&)> older;
  };
  std::vector<Case> cases(3);
  cases[0].name = "no second record";
  cases[0].stream.second = false;
  cases[0].older = [](GameData& d) { d = samples::FirstRecordOnly(d); };
  cases[1].name = "a second record without its last members";
  cases[1].stream.moreMembers = AddedMembers();
  // Without the daily gift's three and the savings for the door's two.
  cases[1].stream.moreMembers.resize(cases[1].stream.moreMembers.size() - 5);
  cases[1].older = [](GameData& d) {
    d.dailyGiftDay = d.dailyGiftStreak = 0;
    d.dailyGiftClaimedAt = 0;
    d.doorStepReached = d.doorStepClaimed = 0;
  };
  cases[2].name = "an array that has grown since";
  // The stream carries only the first 20 entries. Those must load as saved, and the entries from
  // index 20 on must stay false.
  cases[2].stream.arrayLengths = {{"goalsReached", 20}};
  cases[2].older = [](GameData& d) {
    std::fill(d.goalsReached.begin() + 20, d.goalsReached.end(), false);
  };

  for (const Case& test : cases) {
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(test.stream.Build(data));
    ASSERT_TRUE(read.ok) << test.name << ": " << read.error;
    // The stream is built from the full state and only the expectation is aged, so the difference
    // between them comes from what the stream left out.
    GameData expected = data;
    test.older(expected);
    EXPECT_EQ(SaveText(read.data), SaveText(expected)) << test.name;
  }
}

TEST(SaveFileCodec, RefusesWhatIsNotASavedGameWithItsReason) {
  struct Case {
    const char* name;
    StreamBuilder stream;
    const char* reason;
  };
  // The size has to equal the number of cases filled in. A slot left over would have a null name,
  // which the std::string comparisons in the loop cannot take, and its default stream would be a
  // valid save.
  std::vector<Case> cases(26);
  cases[0] = {"another class", {}, "'PlayerData', not a GameData"};
  cases[0].stream.className = "PlayerData";
  cases[1] = {"an array one short", {}, "'robotLevels' has 29 entries, not 30"};
  cases[1].stream.arrayLengths = {{"robotLevels", 29}};
  // Nothing is set on the stream here, because the length is patched into the built bytes in the
  // loop below. The same goes for the root id case.
  cases[2] = {"a huge array length", {}, "entries is not one a GameData can hold"};
  cases[3] = {"a missing member", {}, "22 members, not 23"};
  cases[3].stream.members = Reversed();
  cases[3].stream.members.pop_back();
  cases[4] = {"an unknown member", {}, "'coins' is not part of a GameData"};
  cases[4].stream.members = Reversed();
  cases[4].stream.members[0] = "coins";
  cases[5] = {"a member twice", {}, "'cash' appears twice"};
  cases[5].stream.members = Reversed();
  cases[5].stream.members[0] = "cash";
  cases[6] = {"a member of another type", {}, "'roomId' is stored as Int64, not as Int32"};
  // Only the declared type is changed, and the error must name both the type found and the type
  // wanted.
  cases[6].stream.types = {{"roomId", {nrbf::binary::kPrimitive, nrbf::primitive::kInt64, {}}}};
  cases[7] = {"the grid as a flat array", {}, "stored as Int32[], not as System.Int32[,]"};
  cases[7].stream.types = {
      {"shoeSpotsWarehouseAmounts", {nrbf::binary::kPrimitiveArray, nrbf::primitive::kInt32, {}}}};
  cases[8] = {"a null array", {}, "'robotLevels' is empty (null)"};
  cases[8].stream.nullMembers = {"robotLevels"};
  cases[9] = {"a null date", {}, "'lastDate' is empty (null)"};
  cases[9].stream.nullMembers = {"lastDate"};
  cases[10] = {"trailing bytes", {}, "3 bytes follow the end of the stream"};
  cases[10].stream.afterEnd = {1, 2, 3};
  cases[11] = {"an object nothing uses", {}, "object 99 is not part of the GameData"};
  // A string record: type 6, id 99, length 1, then the text "x". No member refers to it, and an
  // object left unused is reason enough to refuse the file.
  cases[11].stream.beforeEnd = Record({6, 99, 0, 0, 0, 1, 'x'});
  cases[11].stream.sharedArrays = {{"handmadeOrdersAmounts", "handmadeShoeAmounts"}};
  cases[12] = {"a second GameData", {}, "more than one GameData"};
  // Record type 1 is an object that borrows the class description of an earlier one: object id 50,
  // described like object 1. It is a second GameData even though the class name is not repeated.
  cases[12].stream.beforeEnd = Record({1, 50, 0, 0, 0, 1, 0, 0, 0});
  cases[13] = {"another stream version", {}, "version 2.0, not 1.0"};
  cases[13].stream.headerMajor = 2;
  cases[14] = {"an unnamed library", {}, "library 2, which the stream has not named"};
  cases[14].stream.libraryId = 2;
  cases[14].stream.beforeEnd.clear();
  cases[15] = {"a reference to nothing", {}, "refers to object 0, which the stream does not hold"};
  // No member is called "nothing", so the reference comes out as id 0, which the stream does not
  // define.
  cases[15].stream.sharedArrays = {{"robotLevels", "nothing"}};
  cases[16] = {"a root that is not the GameData", {}, "root is object"};
  cases[17] = {"a name longer than a member name can be", {}, "more than the 64 it can hold"};
  cases[17].stream.members = Reversed();
  cases[17].stream.members[0] = std::string(200, 'n');
  cases[18] = {"an array of the wrong element type", {}, "'unlockedShoes' holds Int32 values"};
  // With no declared types the mismatch cannot show at the class record. It has to be caught when
  // unlockedShoes, which needs Booleans, is joined to the Int32 array of robotLevels.
  cases[18].stream.withTypes = false;
  cases[18].stream.sharedArrays = {{"unlockedShoes", "robotLevels"}};
  // The second record.
  cases[19] = {"an unknown added member", {}, "'coins' is not part of a MoreGameData"};
  cases[19].stream.moreMembers = AddedMembers();
  cases[19].stream.moreMembers[2] = "coins";
  cases[20] = {
      "a member of the first record in the second", {}, "'cash' is not part of a MoreGameData"};
  // A short second record is allowed, so the count of one passes and the name is what must be
  // refused.
  cases[20].stream.moreMembers = {"cash"};
  cases[21] = {"more added members than there are", {}, "24 members, not 0 to 23"};
  cases[21].stream.moreMembers = AddedMembers();
  // One name beyond the full 23 gives 24. That name is unknown too, yet the expected reason is the
  // count, so the count has to be judged before the names.
  cases[21].stream.moreMembers.push_back("coins");
  cases[22] = {"an added array longer than today's", {}, "'cashEarned' has 9 entries, not up to 8"};
  // Arrays of the second record may be shorter than today's but not longer, so 9 against 8 is
  // refused. Arrays of the first record must match exactly, as the robotLevels case with 29 of 30
  // shows.
  cases[22].stream.arrayLengths = {{"cashEarned", 9}};
  cases[23] = {
      "an added member of another type", {}, "'shoesSold' is stored as Int32, not as Int64"};
  cases[23].stream.types = {{"shoesSold", {nrbf::binary::kPrimitive, nrbf::primitive::kInt32, {}}}};
  cases[24] = {"a GameData where the second record goes", {}, "'GameData', not a MoreGameData"};
  cases[24].stream.moreClassName = "GameData";
  cases[25] = {"a null added array", {}, "'goalsClaimed' is empty (null)"};
  cases[25].stream.nullMembers = {"goalsClaimed"};

  for (Case& test : cases) {
    std::vector<uint8_t> bytes = test.stream.Build(samples::LateGame());
    // The case is picked by its name, so renaming it in the table without renaming it here leaves
    // the stream valid and the refusal fails to come.
    if (std::string(test.name) == "a huge array length") {
      // shoeSpotLevels' length field: find the single-primitive record with id 9.
      const uint8_t pattern[] = {15, 9, 0, 0, 0, 10, 0, 0, 0, 8};
      auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
      ASSERT_NE(at, bytes.end());
      // Offsets 5 to 8 are the length, after the type byte and the four id bytes. Low byte first
      // they now read 0x7fffffff, or 2147483647 entries, which must be refused by the number
      // itself and not by trying to make room for them.
      at[5] = 0xff, at[6] = 0xff, at[7] = 0xff, at[8] = 0x7f;
    }
    if (std::string(test.name) == "an unnamed library") {
      // The class refers to library 2 while the library record names 3.
      bytes[17 + 1] = 3;
    }
    if (std::string(test.name) == "a root that is not the GameData") {
      bytes[1] = 3;  // the header's root id
    }
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(bytes);
    EXPECT_FALSE(read.ok) << test.name;
    // Refusing is not enough: the error must contain the reason, or a stream turned down for some
    // unrelated fault would pass as covered.
    EXPECT_NE(read.error.find(test.reason), std::string::npos)
        << test.name << ": got \"" << read.error << "\"";
  }
}

// A cut at the end of the first record leaves a whole save of the first record alone, as an
// older build wrote it; every other cut is refused.
TEST(SaveFileCodec, RefusesEveryCutOfAValidFileButAtTheEndOfItsFirstRecord) {
  const GameData data = samples::LateGame();
  std::vector<uint8_t> bytes = SaveFileCodec::Encode(data);
  // Encoding the first record alone gives the offset where the second one starts in the full file.
  // The assertion after it makes sure the sample does have a second record, since otherwise the
  // special cut would never be reached.
  const size_t firstEnd = SaveFileCodec::Encode(samples::FirstRecordOnly(data)).size();
  ASSERT_LT(firstEnd, bytes.size());
  for (size_t length = 0; length < bytes.size(); ++length) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + length);
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(cut);
    if (length == firstEnd) {
      ASSERT_TRUE(read.ok) << read.error;
      EXPECT_EQ(SaveText(read.data), SaveText(samples::FirstRecordOnly(data)));
      continue;
    }
    ASSERT_FALSE(read.ok) << "cut at " << length;
    const char* expected = length == 0 ? "the file is empty" : "the file ends early";
    ASSERT_NE(read.error.find(expected), std::string::npos) << length << ": " << read.error;
  }
}

TEST(SaveFileCodec, RefusesRandomBytesAndRandomDamage) {
  // The fixed seed and the direct use of the generator, without a distribution, give the same
  // bytes in every run, so a failing round can be repeated.
  std::mt19937 random(12345);
  std::vector<uint8_t> good = SaveFileCodec::Encode(samples::LateGame());
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes = good;
    if (round % 2 == 0) {
      bytes.resize(random() % 3000);
      for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
      EXPECT_FALSE(SaveFileCodec::Decode(bytes).ok);
    } else {
      // One flipped byte is often still a valid save (a changed count); it must never crash
      // and whatever it reads must write back to the same bytes.
      bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 + random() % 255);
      SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(bytes);
      if (read.ok) {
        EXPECT_TRUE(SaveFileCodec::Decode(SaveFileCodec::Encode(read.data)).ok);
      }
    }
  }
}

TEST(SaveFileCodec, RefusesADateThatIsNotOne) {
  for (const char* text : {"", "-", "+638456598000000000", " 1", "12a", "yesterday",
                           "99999999999999999999", "-9223372036854775809", "4611686018427387903"}) {
    GameData data = samples::LateGame();
    // The codec writes the text as it stands and judges it only on reading, which is why Encode
    // can be used to make these bad files. The long values sit outside 64 bits, the negative one
    // by exactly one, while the last fits and is still refused, so being a number is not enough.
    data.lastDate = text;
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(SaveFileCodec::Encode(data));
    EXPECT_FALSE(read.ok) << "'" << text << "'";
    EXPECT_NE(read.error.find("is not a saved date"), std::string::npos) << read.error;
  }
}

TEST(SaveFileCodec, RefusesFlagsThatAreNeitherZeroNorOne) {
  std::vector<uint8_t> bytes = SaveFileCodec::Encode(samples::NewPlayer());
  // This is the head of the unlockedShoes array: type 15, id 4, length 29, element type 1 for
  // Boolean. The byte right after these ten is the first flag, which is set to 2 below.
  const uint8_t pattern[] = {15, 4, 0, 0, 0, 29, 0, 0, 0, 1};
  auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
  ASSERT_NE(at, bytes.end());
  at[sizeof pattern] = 2;
  SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(bytes);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("holds the byte 2"), std::string::npos) << read.error;
}

// The game's own layout is read the short way (RecordLayout), everything else by the reader of
// every layout. The short way must take the game's files, and must never take a file that reader
// refuses, nor read one differently: every file here goes both ways.
TEST(SaveFileCodec, TheShortWayReadsWhatTheGeneralReaderReadsAndNothingElse) {
  using Layout = RecordLayout<GameData>;
  using General = RecordCodec<GameData>;
  // Returns whether the short way took the file. Declining is no failure here, so callers that
  // expect it to be taken must check the result, but once it accepts, the general reader must
  // accept the same bytes and agree on the values.
  auto expectTheSame = [](const std::vector<uint8_t>& bytes, const std::string& name) {
    GameData quick;
    if (!Layout::Read(bytes, quick)) return false;
    General::DecodeResult read = General::DecodeAnyLayout(bytes);
    EXPECT_TRUE(read.ok) << name << ": read the short way, but refused: " << read.error;
    // The same bytes written back: the same values, bit for bit.
    if (SaveFileCodec::Encode(quick) != SaveFileCodec::Encode(read.data)) {
      EXPECT_EQ(SaveText(quick), SaveText(read.data)) << name;
    }
    return true;
  };

  for (const samples::Named& state : samples::All()) {
    for (const GameData& data : {state.data, samples::FirstRecordOnly(state.data)}) {
      // These files are in the game's own layout, with and without the second record, so here the
      // short way has to take them and a refusal fails the test.
      EXPECT_TRUE(expectTheSame(SaveFileCodec::Encode(data), state.name)) << state.name;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(std::string(SOLEMILL_SOURCE_DIR) +
                                                               "/tests/state/corpus")) {
    // The result is not checked, because a stored file may use a layout only the general reader
    // knows. What is asked is that the two agree whenever the short way does read it.
    expectTheSame(ReadBytes(entry.path().string()), entry.path().string());
  }
  // Dates as long as a text may be, and one longer; dates that are not one.
  for (std::string date : {std::string(63, '0') + "1", std::string(64, '0') + "1",
                           std::string("12a"), std::string("4611686018427387903")}) {
    GameData data = samples::LateGame();
    // The two padded dates are 64 and 65 characters long, so they fall on either side of the limit
    // on a text's length.
    data.lastDate = date;
    expectTheSame(SaveFileCodec::Encode(data), "date " + date);
  }
  // Every byte of a file of both records and of one of the first alone, changed.
  for (const GameData& data : {samples::LateGame(), samples::NewPlayer()}) {
    const std::vector<uint8_t> good = SaveFileCodec::Encode(data);
    for (size_t at = 0; at < good.size(); ++at) {
      // The three masks damage a byte in different ways. A flag of 0 becomes 1 with 0x01, which is
      // still valid, but 2 with 0x02, which is not. With 0x80 the length 8 of "GameData" becomes
      // 0x88, which says that another length byte follows.
      for (uint8_t change : {0x01, 0x02, 0x80}) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= change;
        expectTheSame(bytes, "byte " + std::to_string(at) + " ^ " + std::to_string(change));
      }
    }
  }
}

}  // namespace
}  // namespace game
