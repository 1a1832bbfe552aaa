#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/savefile/GameData.h"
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

inline MemberType MemberTypeOf(const std::string&) {
  return {nrbf::binary::kString, 0, {}};
}
inline MemberType MemberTypeOf(const float&) {
  return {nrbf::binary::kPrimitive, nrbf::primitive::kSingle, {}};
}
inline MemberType MemberTypeOf(const int&) {
  return {nrbf::binary::kPrimitive, nrbf::primitive::kInt32, {}};
}
inline MemberType MemberTypeOf(const bool&) {
  return {nrbf::binary::kPrimitive, nrbf::primitive::kBoolean, {}};
}
inline MemberType MemberTypeOf(const int64_t&) {
  return {nrbf::binary::kPrimitive, nrbf::primitive::kInt64, {}};
}
template <size_t N>
MemberType MemberTypeOf(const std::array<bool, N>&) {
  return {nrbf::binary::kPrimitiveArray, nrbf::primitive::kBoolean, {}};
}
template <size_t N>
MemberType MemberTypeOf(const std::array<int, N>&) {
  return {nrbf::binary::kPrimitiveArray, nrbf::primitive::kInt32, {}};
}
inline MemberType MemberTypeOf(const GameData::WarehouseGrid&) {
  return {nrbf::binary::kSystemClass, 0, "System.Int32[,]"};
}

// The size of one raw value of a primitive type the record uses, or 0 for any other type.
int PrimitiveSize(uint8_t primitive);
// The name of a primitive type, or its number for types the record does not use.
std::string PrimitiveName(uint8_t primitive);

}  // namespace game
