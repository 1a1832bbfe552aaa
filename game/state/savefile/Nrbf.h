#pragma once

#include <cstdint>

namespace game::nrbf {

// Record types of the .NET binary object stream.
namespace record {
constexpr uint8_t kHeader = 0;
constexpr uint8_t kClassWithId = 1;
constexpr uint8_t kSystemClassWithMembers = 2;
constexpr uint8_t kClassWithMembers = 3;
constexpr uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr uint8_t kClassWithMembersAndTypes = 5;
constexpr uint8_t kObjectString = 6;
constexpr uint8_t kBinaryArray = 7;
constexpr uint8_t kMemberPrimitiveTyped = 8;
constexpr uint8_t kMemberReference = 9;
constexpr uint8_t kObjectNull = 10;
constexpr uint8_t kMessageEnd = 11;
constexpr uint8_t kLibrary = 12;
constexpr uint8_t kArraySinglePrimitive = 15;
}  // namespace record

// How a class record describes a member's type.
namespace binary {
constexpr uint8_t kPrimitive = 0;
constexpr uint8_t kString = 1;
constexpr uint8_t kObject = 2;
constexpr uint8_t kSystemClass = 3;
constexpr uint8_t kClass = 4;
constexpr uint8_t kObjectArray = 5;
constexpr uint8_t kStringArray = 6;
constexpr uint8_t kPrimitiveArray = 7;
}  // namespace binary

namespace primitive {
constexpr uint8_t kBoolean = 1;
constexpr uint8_t kDouble = 6;
constexpr uint8_t kInt32 = 8;
constexpr uint8_t kInt64 = 9;
constexpr uint8_t kSingle = 11;
}  // namespace primitive

// Shapes of a binary array record.
namespace array {
constexpr uint8_t kSingle = 0;
constexpr uint8_t kJagged = 1;
constexpr uint8_t kRectangular = 2;
constexpr uint8_t kSingleOffset = 3;
constexpr uint8_t kJaggedOffset = 4;
constexpr uint8_t kRectangularOffset = 5;
}  // namespace array

}  // namespace game::nrbf
