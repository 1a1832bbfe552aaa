#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/state/savefile/Limits.h"

namespace game {

// What one value of a saved member is.
enum class SavedType : uint8_t {
  kDateText,  // the moment of a save as its decimal date text (LastDate)
  kFlag,
  kInt,
  kLong,
  kSingle,
  kDouble,
};

// How many values a saved member holds: one, one by shoe id, robot id, spot id, room id, skin
// or goal id, or the grid of spot by shoe.
enum class SavedShape : uint8_t {
  kOne,
  kPerShoe,
  kPerRobot,
  kPerSpot,
  kPerRoom,
  kPerSkin,
  kPerGoal,
  kSpotShoeGrid,
};

// Which record of the save file holds a member. `GameData` is the record every reader of the
// game's saves knows, fixed for good; every member added since is in `MoreGameData`, a second
// record after it in the same file.
enum class SavedRecord : uint8_t { kGameData, kMoreGameData };

// The class name of a record in the file.
constexpr std::string_view ClassNameOf(SavedRecord record) {
  return record == SavedRecord::kGameData ? "GameData" : "MoreGameData";
}

// One member of the saved record: its name in the file, what it holds, the values the game can
// hold in it (each element's, for an array), the game state's name for it where that differs,
// and the record of the file it goes in. It reads as its file name wherever a name is asked
// for. The table of them is GameDataMembers.h.
struct GameDataMember {
  std::string_view name;
  SavedType type = SavedType::kInt;
  SavedShape shape = SavedShape::kOne;
  Limits::Range range;
  std::string_view stateName;
  SavedRecord record = SavedRecord::kGameData;

  constexpr GameDataMember() = default;
  constexpr GameDataMember(std::string_view fileName, SavedType holds,
                           SavedShape values = SavedShape::kOne, Limits::Range within = Limits::any,
                           std::string_view fieldName = {})
      : name(fileName),
        type(holds),
        shape(values),
        range(within),
        stateName(fieldName.empty() ? fileName : fieldName) {}
  constexpr operator std::string_view() const { return name; }

  constexpr bool IsArray() const { return shape != SavedShape::kOne; }
  // Entries of an array, rows of the grid; 0 for a single value.
  constexpr int Rows() const {
    switch (shape) {
      case SavedShape::kOne:
        return 0;
      case SavedShape::kPerShoe:
        return Limits::shoes;
      case SavedShape::kPerRobot:
        return Limits::robots;
      case SavedShape::kPerSpot:
      case SavedShape::kSpotShoeGrid:
        return Limits::spots;
      case SavedShape::kPerRoom:
        return Limits::rooms;
      case SavedShape::kPerSkin:
        return Limits::skins;
      case SavedShape::kPerGoal:
        return Limits::goals;
    }
    return 0;
  }
  // Columns of the grid; 0 for anything else.
  constexpr int Columns() const { return shape == SavedShape::kSpotShoeGrid ? Limits::shoes : 0; }
};

// The rows of `base` followed by `added`, each of them marked as a member of MoreGameData.
template <size_t A, size_t B>
constexpr std::array<GameDataMember, A + B> AddMembers(const std::array<GameDataMember, A>& base,
                                                       const GameDataMember (&added)[B]) {
  std::array<GameDataMember, A + B> rows{};
  for (size_t i = 0; i < A; ++i)
    rows[i] = base[i];
  for (size_t i = 0; i < B; ++i) {
    rows[A + i] = added[i];
    rows[A + i].record = SavedRecord::kMoreGameData;
  }
  return rows;
}
template <size_t A, size_t B>
constexpr std::array<GameDataMember, A + B> AddMembers(const GameDataMember (&base)[A],
                                                       const GameDataMember (&added)[B]) {
  std::array<GameDataMember, A> first{};
  for (size_t i = 0; i < A; ++i)
    first[i] = base[i];
  return AddMembers(first, added);
}

// Why a table of members cannot be a record, or empty when it can: names unique and short
// enough for the reader, the members of GameData first, dates and grids only where the record
// can hold them.
constexpr std::string_view MembersProblem(std::span<const GameDataMember> rows) {
  bool added = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const GameDataMember& row = rows[i];
    if (row.name.empty() || row.name.size() > 64) return "a member name is empty or too long";
    for (size_t j = 0; j < i; ++j) {
      if (rows[j].name == row.name || rows[j].stateName == row.stateName)
        return "two members have one name";
    }
    if (row.record == SavedRecord::kMoreGameData) added = true;
    if (added && row.record == SavedRecord::kGameData)
      return "a member of GameData comes after the added members";
    if (row.type == SavedType::kDateText && row.IsArray()) return "a date member is an array";
    if (row.shape == SavedShape::kSpotShoeGrid && row.type != SavedType::kInt)
      return "the spot by shoe grid holds anything but Int32";
  }
  return {};
}

// A number that changes with every name, type, shape and record of a table: the generated
// record says which table it was written from, so a table changed without writing it again
// stops the build.
constexpr uint64_t MembersFingerprint(std::span<const GameDataMember> rows) {
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  for (const GameDataMember& row : rows) {
    for (char c : row.name)
      mix(static_cast<unsigned char>(c));
    mix(0x100);
    for (char c : row.stateName)
      mix(static_cast<unsigned char>(c));
    mix(0x200 + static_cast<uint64_t>(row.type));
    mix(0x300 + static_cast<uint64_t>(row.shape));
    mix(0x400 + static_cast<uint64_t>(row.record));
  }
  return hash;
}

}  // namespace game
