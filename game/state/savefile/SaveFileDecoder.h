#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/savefile/GameData.h"
#include "game/state/savefile/MemberType.h"
#include "game/state/savefile/NrbfReader.h"

namespace game {

// Reads one GameData from a binary object stream written by any BinaryFormatter: any library
// name, any object ids, members in any order, values inline or by reference, arrays before or
// after the object, with or without member types. Everything else is refused with the reason.
//
// The stream comes from outside: every count and length is checked against the bytes left and
// against what a GameData can hold before anything is made from it.
class SaveFileDecoder {
 public:
  explicit SaveFileDecoder(std::span<const uint8_t> bytes);

  // Fills `data` and says whether the bytes are a valid save; `Error()` says why not.
  bool Decode(GameData& data);
  const std::string& Error() const { return in_.Error(); }

  static constexpr int kMemberCount = 23;

 private:
  // A member as the record expects it.
  struct Expected {
    std::string_view name;
    MemberType type;
    int rows = 0;     // entries of a one-dimensional array, rows of the grid
    int columns = 0;  // columns of the grid
  };
  // A member's value as the stream gave it: raw bits for primitives, an object id for the rest.
  struct Value {
    bool present = false;
    bool null = false;
    uint64_t bits = 0;
    int32_t objectId = 0;
  };
  // A string or an array defined somewhere in the stream; its values stay in the stream's
  // bytes.
  struct Object {
    int32_t id = 0;
    bool isText = false;
    std::string_view text;
    uint8_t primitive = 0;
    int rank = 0;
    std::array<int32_t, 2> lengths{};
    std::span<const uint8_t> raw;
    bool used = false;
  };

  static const std::array<Expected, kMemberCount>& ExpectedMembers();
  static int IndexOf(std::string_view name);

  void ReadHeader();
  void ReadTopRecord(uint8_t type);
  void ReadLibrary();
  void ReadClass(bool withTypes);
  void ReadMemberNames(std::array<int, kMemberCount>& order);
  void ReadMemberTypes(const std::array<int, kMemberCount>& order);
  void ReadMemberValues(const std::array<int, kMemberCount>& order);
  void ReadPrimitiveValue(const Expected& member, Value& value);
  void ReadRecordValue(const Expected& member, Value& value);
  int32_t ReadString();
  int32_t ReadArraySinglePrimitive();
  int32_t ReadBinaryArray();
  void ReadArrayValues(Object& array, uint8_t primitive, int64_t count);
  void Define(int32_t id, Object object);
  Object* Find(int32_t id);
  bool TakeId(int32_t id);

  void Check();
  const Object* Referenced(const Expected& member, const Value& value, bool wantText);
  void Assign(int index, std::string& field);
  void Assign(int index, float& field);
  void Assign(int index, int& field);
  void Assign(int index, bool& field);
  void Assign(int index, int64_t& field);
  template <size_t N>
  void Assign(int index, std::array<bool, N>& field);
  template <size_t N>
  void Assign(int index, std::array<int, N>& field);
  void Assign(int index, GameData::WarehouseGrid& field);
  const Object* ArrayFor(int index, uint8_t primitive);

  NrbfReader in_;
  int32_t rootId_ = 0;
  bool sawClass_ = false;
  int32_t classId_ = 0;
  // A stream holds a handful of each: plain lists, searched from end to end.
  std::vector<int32_t> libraries_;
  std::vector<int32_t> ids_;
  std::vector<Object> objects_;
  std::array<Value, kMemberCount> values_{};
};

}  // namespace game
