#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/state/savefile/GameDataMember.h"
#include "game/state/savefile/MemberType.h"
#include "game/state/savefile/NrbfReader.h"

namespace game {

// Reads a save of the members of a table from the binary object streams written by any
// BinaryFormatter: the `GameData` record, then, when the file goes on, the `MoreGameData`
// record of the members added since. Any library name, any object ids, members in any order,
// values inline or by reference, arrays before or after the object, with or without member
// types. A file without the second record, or whose second record lacks members or holds an
// array shorter than today's, was written before those existed: what it lacks keeps its
// starting value. Everything else is refused with the reason.
//
// The stream comes from outside: every count and length is checked against the bytes left and
// against what the record can hold before anything is made from it.
class SaveFileDecoder {
 public:
  // The longest text a record holds (its date is at most 20 characters).
  static constexpr size_t kMaxText = 64;

  SaveFileDecoder(std::span<const uint8_t> bytes, std::span<const GameDataMember> members);

  // Reads the records; false when the bytes are not a save, with the reason in Error().
  bool Read();
  // Then each member's value into its field, in the table's order (`index` is the member's
  // row). A member the file does not hold leaves its field as it is.
  void Take(int index, std::string& field);
  void Take(int index, float& field);
  void Take(int index, double& field);
  void Take(int index, int& field);
  void Take(int index, bool& field);
  void Take(int index, int64_t& field);
  template <class Element, size_t N>
  void Take(int index, std::array<Element, N>& field) {
    TakeEntries(index, std::span<Element>(field), 0);
  }
  template <size_t Rows, size_t Columns>
  void Take(int index, std::array<std::array<int, Columns>, Rows>& grid) {
    for (size_t row = 0; row < Rows; ++row)
      TakeEntries(index, std::span<int>(grid[row]), row * Columns);
  }
  // Last: whether every object of the file belonged to its record.
  bool Finish();

  bool Failed() const { return in_.Failed(); }
  const std::string& Error() const { return in_.Error(); }

 private:
  // A member's value as the stream gave it: raw bits for primitives, an object id for the rest.
  struct Value {
    bool named = false;  // its name was in the class record
    bool present = false;
    bool null = false;
    uint64_t bits = 0;
    int32_t objectId = 0;
  };
  // A string or an array defined somewhere in a record's stream; its values stay in the
  // stream's bytes.
  struct Object {
    SavedRecord record = SavedRecord::kGameData;
    int32_t id = 0;
    bool isText = false;
    std::string_view text;
    uint8_t primitive = 0;
    int rank = 0;
    std::array<int32_t, 2> lengths{};
    std::span<const uint8_t> raw;
    bool used = false;
  };

  // What the stream of the record being read has shown so far.
  struct Stream {
    SavedRecord record = SavedRecord::kGameData;
    std::string_view className;
    int32_t rootId = 0;
    bool sawClass = false;
    int32_t classId = 0;
    size_t maxObjects = 0;
    std::vector<int32_t> libraries;
    std::vector<int32_t> ids;
  };

  int IndexOf(std::string_view name) const;
  // The members' rows of one record: the first and how many.
  int FirstOf(SavedRecord record) const;
  int CountOf(SavedRecord record) const;

  void ReadStream(SavedRecord record);
  void ReadHeader();
  void ReadTopRecord(uint8_t type);
  void ReadLibrary();
  void ReadClass(bool withTypes);
  void ReadMemberNames(std::vector<int>& order);
  void ReadMemberTypes(const std::vector<int>& order);
  void ReadMemberValues(const std::vector<int>& order);
  void ReadPrimitiveValue(const GameDataMember& member, Value& value);
  void ReadRecordValue(const GameDataMember& member, Value& value);
  int32_t ReadString();
  int32_t ReadArraySinglePrimitive();
  int32_t ReadBinaryArray();
  void ReadArrayValues(Object& array, uint8_t primitive, int64_t count);
  void Define(int32_t id, Object object);
  Object* Find(SavedRecord record, int32_t id);
  bool TakeId(int32_t id);
  void CheckStream();

  const Object* Referenced(int index, bool wantText);
  // The array of a member, checked against its row; null (and failed) when it does not fit,
  // null without failing when the file does not hold the member.
  const Object* ArrayFor(int index, uint8_t primitive);

  template <class Element>
  void TakeEntries(int index, std::span<Element> entries, size_t first) {
    const Object* array = ArrayFor(index, PrimitiveOf(SavedTypeOf<Element>()));
    if (array == nullptr) return;
    size_t count = array->raw.size() / sizeof(Element);
    for (size_t i = 0; i < entries.size() && first + i < count; ++i)
      entries[i] = Entry<Element>(array->raw, first + i);
  }
  template <class Element>
  static Element Entry(std::span<const uint8_t> raw, size_t index) {
    if constexpr (std::is_same_v<Element, bool>) {
      return raw[index] != 0;
    } else {
      uint64_t bits = 0;
      for (size_t byte = 0; byte < sizeof(Element); ++byte)
        bits |= static_cast<uint64_t>(raw[sizeof(Element) * index + byte]) << (8 * byte);
      if constexpr (std::is_same_v<Element, int>) {
        return static_cast<int32_t>(static_cast<uint32_t>(bits));
      } else {
        Element value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
      }
    }
  }

  NrbfReader in_;
  std::span<const GameDataMember> members_;
  int64_t maxArrayEntries_ = 0;
  Stream stream_;
  // A stream holds a handful of each: plain lists, searched from end to end.
  std::vector<Object> objects_;
  std::vector<Value> values_;
};

}  // namespace game
