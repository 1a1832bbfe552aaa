#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/state/savefile/GameData.h"
#include "game/state/savefile/MemberType.h"

namespace game {

// Writes a GameData the many ways a BinaryFormatter may (other ids, other library names, other
// member orders, arrays inline or before the object, no member types) and the ways a damaged or
// foreign file may differ, so the reader can be shown each of them. The settings hold for both
// records of the file, the GameData and the MoreGameData after it, by member name.
struct StreamBuilder {
  enum class ArrayPlace { After, Inline, Before };

  int32_t rootId = 1;
  int32_t headerMajor = 1;
  int32_t libraryId = 2;
  std::string libraryName = "SomeoneElse, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null";
  std::string className = "GameData";
  std::string moreClassName = "MoreGameData";
  bool withTypes = true;
  // Member names of the GameData in stream order; empty means the file's own order. A name the
  // record does not know is written as an Int32.
  std::vector<std::string> members;
  // The same for the MoreGameData.
  std::vector<std::string> moreMembers;
  // Whether the MoreGameData is written at all (a file of an older build has none).
  bool second = true;
  std::map<std::string, MemberType> types;          // member types to write instead
  std::map<std::string, int32_t> arrayLengths;      // array lengths to write instead
  std::set<std::string> nullMembers;                // written as null
  std::map<std::string, std::string> sharedArrays;  // member -> member whose array it reuses
  ArrayPlace arrays = ArrayPlace::After;
  bool dateAfterObject = false;  // the date as a reference to a string record written later
  bool binaryArrays = false;     // one-dimensional arrays as binary array records
  int32_t firstObjectId = 3;
  int32_t idStep = 1;
  std::vector<uint8_t> beforeEnd;  // extra records just before the GameData's end record
  std::vector<uint8_t> afterEnd;   // bytes after the last end record

  std::vector<uint8_t> Build(const GameData& data) const;
};

}  // namespace game
