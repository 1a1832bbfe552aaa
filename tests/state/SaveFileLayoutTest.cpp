// The file the game writes, byte for byte, laid out record by record as the save format says,
// so a reader can hold this test beside the format's description; then the second record of the
// members added since, which follows it whenever one of them holds anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/SampleStates.h"

namespace game {
namespace {

struct Expected {
  std::vector<uint8_t> bytes;

  void Byte(uint8_t value) { bytes.push_back(value); }
  void Int32(int32_t value) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<uint8_t>(uint32_t(value) >> (8 * i)));
  }
  void Int64(int64_t value) {
    for (int i = 0; i < 8; ++i)
      bytes.push_back(static_cast<uint8_t>(uint64_t(value) >> (8 * i)));
  }
  void Single(float value) {
    int32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    Int32(bits);
  }
  // Every string here is shorter than 128 bytes: a one-byte length, then the bytes.
  void String(const std::string& text) {
    ASSERT_LT(text.size(), 128u);
    Byte(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  template <class Array>
  void Ints(const Array& values) {
    for (int value : values)
      Int32(value);
  }
};

TEST(SaveFileLayout, LateGameFileIsTheRecordByteForByte) {
  const GameData data = samples::LateGame();
  Expected file;

  // 1. Header: type 0, root id 1, header id -1, version 1.0.
  file.Byte(0);
  file.Int32(1);
  file.Int32(-1);
  file.Int32(1);
  file.Int32(0);

  // 2. Library: type 12, id 2, the game's library name.
  file.Byte(12);
  file.Int32(2);
  file.String("Solemill, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");

  // 3. Class with members and types: type 5, object id 1, "GameData", 23 members.
  file.Byte(5);
  file.Int32(1);
  file.String("GameData");
  file.Int32(23);
  for (const char* name : {"lastDate",
                           "cash",
                           "roomId",
                           "nextRoomUnlocked",
                           "unlockedShoes",
                           "handmadeShoeAmounts",
                           "handmadeOrdersAmounts",
                           "handmadeActiveId",
                           "handmadeLevel",
                           "handmadeExp",
                           "robotLevels",
                           "robotActiveShoeId",
                           "shoeSpotLevels",
                           "shoeSpotActiveShoeId",
                           "shoeSpotsWarehouseAmounts",
                           "idleLvl",
                           "totalSpotsUnlocked",
                           "newPlayer",
                           "highestDate",
                           "cheater",
                           "spotSelectedSkin",
                           "robotSelectedSkin",
                           "hourglassAmount"}) {
    file.String(name);
  }
  // Binary types: String, 3 primitives, 3 primitive arrays, 3 primitives, 4 primitive arrays,
  // the grid as a system class, then 8 primitives.
  for (uint8_t type : {1, 0, 0, 0, 7, 7, 7, 0, 0, 0, 7, 7, 7, 7, 3, 0, 0, 0, 0, 0, 0, 0, 0}) {
    file.Byte(type);
  }
  // Additional type information, in member order (lastDate has none).
  file.Byte(11);                   // cash: Single
  file.Byte(8);                    // roomId: Int32
  file.Byte(1);                    // nextRoomUnlocked: Boolean
  file.Byte(1);                    // unlockedShoes: Boolean[]
  file.Byte(8);                    // handmadeShoeAmounts: Int32[]
  file.Byte(8);                    // handmadeOrdersAmounts: Int32[]
  file.Byte(8);                    // handmadeActiveId
  file.Byte(8);                    // handmadeLevel
  file.Byte(8);                    // handmadeExp
  file.Byte(8);                    // robotLevels: Int32[]
  file.Byte(8);                    // robotActiveShoeId: Int32[]
  file.Byte(8);                    // shoeSpotLevels: Int32[]
  file.Byte(8);                    // shoeSpotActiveShoeId: Int32[]
  file.String("System.Int32[,]");  // shoeSpotsWarehouseAmounts
  file.Byte(8);                    // idleLvl
  file.Byte(8);                    // totalSpotsUnlocked
  file.Byte(1);                    // newPlayer: Boolean
  file.Byte(9);                    // highestDate: Int64
  file.Byte(1);                    // cheater: Boolean
  file.Byte(8);                    // spotSelectedSkin
  file.Byte(8);                    // robotSelectedSkin
  file.Byte(8);                    // hourglassAmount
  file.Int32(2);                   // library id

  // 4. Member values: the date as a string record with id 3, primitives raw, arrays as
  // references to ids 4 to 11.
  file.Byte(6);
  file.Int32(3);
  file.String(data.lastDate);
  file.Single(8.5e12f);
  file.Int32(6);
  file.Byte(1);  // nextRoomUnlocked
  for (int32_t id : {4, 5, 6}) {
    file.Byte(9);
    file.Int32(id);
  }
  file.Int32(20);    // handmadeActiveId
  file.Int32(14);    // handmadeLevel
  file.Int32(4321);  // handmadeExp
  for (int32_t id : {7, 8, 9, 10, 11}) {
    file.Byte(9);
    file.Int32(id);
  }
  file.Int32(41);  // idleLvl
  file.Int32(55);  // totalSpotsUnlocked
  file.Byte(0);    // newPlayer
  file.Int64(data.highestDate);
  file.Byte(0);    // cheater
  file.Int32(3);   // spotSelectedSkin
  file.Int32(2);   // robotSelectedSkin
  file.Int32(17);  // hourglassAmount

  // 5. The arrays in id order: single primitive arrays (type 15, id, length, primitive type,
  // values), then the grid as a rectangular binary array (type 7) of 10 x 29 Int32, row by row.
  file.Byte(15);
  file.Int32(4);
  file.Int32(29);
  file.Byte(1);
  for (bool unlocked : data.unlockedShoes)
    file.Byte(unlocked ? 1 : 0);
  struct IntArray {
    int32_t id;
    std::vector<int> values;
  };
  const std::vector<IntArray> arrays = {
      {5, {data.handmadeShoeAmounts.begin(), data.handmadeShoeAmounts.end()}},
      {6, {data.handmadeOrdersAmountTier.begin(), data.handmadeOrdersAmountTier.end()}},
      {7, {data.robotLevels.begin(), data.robotLevels.end()}},
      {8, {data.robotActiveShoeId.begin(), data.robotActiveShoeId.end()}},
      {9, {data.shoeSpotLevels.begin(), data.shoeSpotLevels.end()}},
      {10, {data.shoeSpotActiveShoeId.begin(), data.shoeSpotActiveShoeId.end()}},
  };
  for (const IntArray& array : arrays) {
    file.Byte(15);
    file.Int32(array.id);
    file.Int32(static_cast<int32_t>(array.values.size()));
    file.Byte(8);
    file.Ints(array.values);
  }
  file.Byte(7);
  file.Int32(11);
  file.Byte(2);  // rectangular
  file.Int32(2);
  file.Int32(10);
  file.Int32(29);
  file.Byte(0);  // primitive elements
  file.Byte(8);  // Int32
  for (int spot = 0; spot < 10; ++spot) {
    for (int shoe = 0; shoe < 29; ++shoe)
      file.Int32(spot * 1000 + shoe);
  }

  // 6. Message end.
  file.Byte(11);

  // With the added members at their start, that is the whole file.
  EXPECT_EQ(SaveFileCodec::Encode(samples::FirstRecordOnly(data)), file.bytes);

  // Otherwise the second record follows: a stream of its own, the same header and library,
  // then the class "MoreGameData" with the added members, ending with its own end record.
  std::vector<uint8_t> both = SaveFileCodec::Encode(data);
  ASSERT_GT(both.size(), file.bytes.size());
  EXPECT_EQ(std::vector<uint8_t>(both.begin(), both.begin() + file.bytes.size()), file.bytes);
  Expected second;
  second.bytes.assign(file.bytes.begin(), file.bytes.begin() + 17 + 69);  // header, library
  second.Byte(5);
  second.Int32(1);
  second.String("MoreGameData");
  // Its member count grows with the table; its first member stays the first added.
  second.Int32(static_cast<int32_t>(std::count_if(
      kGameDataMembers.begin(), kGameDataMembers.end(),
      [](const GameDataMember& m) { return m.record == SavedRecord::kMoreGameData; })));
  second.String("timePlayed");
  std::vector<uint8_t> start(both.begin() + file.bytes.size(),
                             both.begin() + file.bytes.size() + second.bytes.size());
  EXPECT_EQ(start, second.bytes);
  EXPECT_EQ(both.back(), 11);
}

}  // namespace
}  // namespace game
