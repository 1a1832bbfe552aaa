/*
 * Turns a GameData into a complete binary object stream and hands the reverse direction to
 * SaveFileDecoder. Encoding visits the members of GameData several times: to describe them, to
 * write their values, and to write the arrays those values refer to. The passes must see the
 * members in the same order, since the stream links descriptions to values by position and arrays
 * to references by id.
 */
#include "game/state/savefile/SaveFileCodec.h"

#include <type_traits>

#include "game/state/savefile/GameDataMembers.h"
#include "game/state/savefile/MemberType.h"
#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"
#include "game/state/savefile/SaveFileDecoder.h"

namespace game {

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kLastDateId = 3;
// The arrays take consecutive ids from here upwards, so the fixed ids above must stay below it.
constexpr int32_t kFirstArrayId = 4;

void WriteHeader(NrbfWriter& out) {
  out.Byte(nrbf::record::kHeader);
  out.Int32(kRootId);
  out.Int32(-1);  // no header objects
  out.Int32(1);   // major version
  out.Int32(0);   // minor version
  out.Byte(nrbf::record::kLibrary);
  out.Int32(kLibraryId);
  out.String(SaveFileCodec::kLibraryName);
}

// The format wants the descriptions in separate runs: the names, then the binary types, then the
// additional type information. This is why the members are visited anew for each run instead of
// being written one by one.
void WriteClassRecord(const GameData& data, NrbfWriter& out) {
  out.Byte(nrbf::record::kClassWithMembersAndTypes);
  out.Int32(kRootId);
  out.String("GameData");
  int32_t count = 0;
  VisitGameDataMembers(data, [&](std::string_view, const auto&) { ++count; });
  out.Int32(count);
  VisitGameDataMembers(data, [&](std::string_view name, const auto&) { out.String(name); });
  VisitGameDataMembers(
      data, [&](std::string_view, const auto& field) { out.Byte(MemberTypeOf(field).binaryType); });
  VisitGameDataMembers(data, [&](std::string_view, const auto& field) {
    MemberTypeOf(field).WriteAdditionalInfo(out);
  });
  // Must be the id WriteHeader gave to the library record, which has to come earlier in the
  // stream.
  out.Int32(kLibraryId);
}

// Writes the body of the object, directly after its class record. Scalars are stored raw with no
// record type, because the class record already gives their types. The string is stored in place
// as an object of its own, and an array leaves only a reference.
struct ValueWriter {
  NrbfWriter& out;
  int32_t nextArrayId = kFirstArrayId;

  void operator()(std::string_view, const std::string& text) {
    out.Byte(nrbf::record::kObjectString);
    out.Int32(kLastDateId);
    out.String(text);
  }
  void operator()(std::string_view, float value) { out.Single(value); }
  void operator()(std::string_view, int value) { out.Int32(value); }
  void operator()(std::string_view, bool value) { out.Boolean(value); }
  void operator()(std::string_view, int64_t value) { out.Int64(value); }
  // Scalars and the string pick the non-template overloads, so this one receives the arrays,
  // including the grid.
  template <class Array>
  void operator()(std::string_view, const Array&) {
    out.Byte(nrbf::record::kMemberReference);
    out.Int32(nextArrayId++);
  }
};

// Writes the array objects that ValueWriter referred to. Both count from kFirstArrayId in the same
// member order, so the third array is id 6 in its reference and in its record. Skipping an array
// in just one of them would shift the ids that follow.
struct ArrayWriter {
  NrbfWriter& out;
  int32_t nextArrayId = kFirstArrayId;

  // Scalars and the string were already written with the object, so they add nothing and use up no
  // id.
  template <class Scalar>
  requires std::is_arithmetic_v<Scalar>
  void operator()(std::string_view, Scalar) {}
  void operator()(std::string_view, const std::string&) {}

  template <size_t N>
  void operator()(std::string_view, const std::array<bool, N>& values) {
    Begin(N, nrbf::primitive::kBoolean);
    out.Booleans(values.data(), N);
  }
  template <size_t N>
  void operator()(std::string_view, const std::array<int, N>& values) {
    Begin(N, nrbf::primitive::kInt32);
    out.Int32s(values.data(), N);
  }
  void operator()(std::string_view, const GameData::WarehouseGrid& grid) {
    out.Byte(nrbf::record::kBinaryArray);
    out.Int32(nextArrayId++);
    out.Byte(nrbf::array::kRectangular);
    out.Int32(2);  // rank
    out.Int32(GameData::spotCount);
    out.Int32(GameData::shoeCount);
    out.Byte(nrbf::binary::kPrimitive);
    out.Byte(nrbf::primitive::kInt32);
    // Row by row, so the second index runs fastest, in line with the lengths given above as spots,
    // then shoes.
    for (const auto& row : grid)
      out.Int32s(row.data(), row.size());
  }

  void Begin(size_t length, uint8_t primitive) {
    out.Byte(nrbf::record::kArraySinglePrimitive);
    out.Int32(nextArrayId++);
    out.Int32(static_cast<int32_t>(length));
    out.Byte(primitive);
  }
};

}  // namespace

std::vector<uint8_t> SaveFileCodec::Encode(const GameData& data) {
  // A whole record is a little under 2 KiB: the class description and the warehouse grid.
  NrbfWriter out(2048);
  WriteHeader(out);
  WriteClassRecord(data, out);
  // The values must come straight after the class record, and the arrays only after the last
  // value, since the object's body has no end marker.
  VisitGameDataMembers(data, ValueWriter{out});
  VisitGameDataMembers(data, ArrayWriter{out});
  out.Byte(nrbf::record::kMessageEnd);
  return out.Take();
}

SaveFileCodec::DecodeResult SaveFileCodec::Decode(std::span<const uint8_t> bytes) {
  SaveFileDecoder decoder(bytes);
  DecodeResult result;
  // On failure `data` may already hold some members, so callers must look at `ok` before using it.
  result.ok = decoder.Decode(result.data);
  result.error = decoder.Error();
  return result;
}

}  // namespace game
