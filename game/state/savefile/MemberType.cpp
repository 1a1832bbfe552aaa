/*
 * Gives a member's type codes their three uses on the stream: the byte width of a raw value, the
 * words for a message, and the bytes that follow the binary types. The free functions know just
 * the five primitives the record uses and answer any other code without failing. Describe builds
 * on PrimitiveName, so a primitive and an array of it share one spelling.
 */
#include "game/state/savefile/MemberType.h"

namespace game {

int PrimitiveSize(uint8_t primitive) {
  switch (primitive) {
    case nrbf::primitive::kBoolean:
      return 1;
    case nrbf::primitive::kInt32:
    case nrbf::primitive::kSingle:
      return 4;
    case nrbf::primitive::kInt64:
    case nrbf::primitive::kDouble:
      return 8;
    default:
      return 0;
  }
}

std::string PrimitiveName(uint8_t primitive) {
  switch (primitive) {
    case nrbf::primitive::kBoolean:
      return "Boolean";
    case nrbf::primitive::kInt32:
      return "Int32";
    case nrbf::primitive::kSingle:
      return "Single";
    case nrbf::primitive::kInt64:
      return "Int64";
    case nrbf::primitive::kDouble:
      return "Double";
    // A code read from a file can be anything, so it stays visible as its number: 13 gives
    // "primitive type 13".
    default:
      return "primitive type " + std::to_string(primitive);
  }
}

void MemberType::WriteAdditionalInfo(NrbfWriter& out) const {
  if (binaryType == nrbf::binary::kPrimitive || binaryType == nrbf::binary::kPrimitiveArray) {
    out.Byte(primitive);
  } else if (binaryType == nrbf::binary::kSystemClass) {
    out.String(systemClass);
  }
}

std::string MemberType::Describe() const {
  switch (binaryType) {
    case nrbf::binary::kPrimitive:
      return PrimitiveName(primitive);
    case nrbf::binary::kString:
      return "String";
    case nrbf::binary::kObject:
      return "Object";
    case nrbf::binary::kSystemClass:
      return std::string(systemClass);
    case nrbf::binary::kClass:
      return "class " + std::string(systemClass);
    case nrbf::binary::kObjectArray:
      return "Object[]";
    case nrbf::binary::kStringArray:
      return "String[]";
    case nrbf::binary::kPrimitiveArray:
      // Binary type 7 with primitive 8 reads "Int32[]".
      return PrimitiveName(primitive) + "[]";
    default:
      return "binary type " + std::to_string(binaryType);
  }
}

}  // namespace game
