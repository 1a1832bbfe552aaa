#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/state/savefile/GameDataMember.h"
#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"

namespace game {

// How the stream's class record describes a member of a given field type: its binary type and
// the extra information that type carries (a primitive type or a system class name).
struct MemberType {
  uint8_t binaryType = 0;
  uint8_t primitive = 0;
  std::string_view systemClass;

  bool operator==(const MemberType&) const = default;

  // "Int32", "Boolean[]", "System.Int32[,]", ... for the reasons a rejected file is given.
  std::string Describe() const;
  // The extra information a class record gives after the binary types: the primitive type of
  // a primitive or a primitive array, the name of a system class, nothing for the rest.
  void WriteAdditionalInfo(NrbfWriter& out) const;
};

// The primitive type of one value of a member (0 for a text).
constexpr uint8_t PrimitiveOf(SavedType type) {
  switch (type) {
    case SavedType::kFlag:
      return nrbf::primitive::kBoolean;
    case SavedType::kInt:
      return nrbf::primitive::kInt32;
    case SavedType::kLong:
      return nrbf::primitive::kInt64;
    case SavedType::kSingle:
      return nrbf::primitive::kSingle;
    case SavedType::kDouble:
      return nrbf::primitive::kDouble;
    default:
      return 0;
  }
}

// What one value of a field of the record is, by its C++ type: bool, int, int64_t, float or
// double.
template <class Element>
constexpr SavedType SavedTypeOf() {
  if constexpr (std::is_same_v<Element, bool>) return SavedType::kFlag;
  if constexpr (std::is_same_v<Element, int>) return SavedType::kInt;
  if constexpr (std::is_same_v<Element, int64_t>) return SavedType::kLong;
  if constexpr (std::is_same_v<Element, double>) return SavedType::kDouble;
  return SavedType::kSingle;
}

// How the class record describes a member of the table: a text as a String, a single value as
// its primitive, an array as a primitive array, the grid as the system class of an Int32 grid.
constexpr MemberType MemberTypeOf(const GameDataMember& member) {
  if (member.type == SavedType::kDateText) {
    return {nrbf::binary::kString, 0, {}};
  }
  if (member.shape == SavedShape::kSpotShoeGrid) {
    return {nrbf::binary::kSystemClass, 0, "System.Int32[,]"};
  }
  uint8_t primitive = PrimitiveOf(member.type);
  return {
      member.IsArray() ? nrbf::binary::kPrimitiveArray : nrbf::binary::kPrimitive, primitive, {}};
}

// The size of one raw value of a primitive type the record uses, or 0 for any other type.
int PrimitiveSize(uint8_t primitive);
// The name of a primitive type, or its number for types the record does not use.
std::string PrimitiveName(uint8_t primitive);

}  // namespace game
