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
#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"
#include "game/state/savefile/SaveFileDecoder.h"

namespace game {

// The save file of a record made from a table of members (GameData, or a test build of it):
// the `GameData` record as a .NET binary object stream, then, unless every added member is at
// its starting value, a second stream with the `MoreGameData` record of the added members. A
// BinaryFormatter reading the file takes the first record and stops at its end.
//
// `Record` has `kMembers`, the table's rows, and `Visit(record, visit)`, which calls
// `visit(row, field)` for every member in the table's order.
template <class Record>
class RecordCodec {
 public:
  struct DecodeResult {
    bool ok = false;
    Record data;
    // Why the bytes are not a save, in plain words; empty when `ok`.
    std::string error;
  };

  static std::vector<uint8_t> Encode(const Record& data, std::string_view libraryName) {
    // The first record is a little under 2 KiB (the class description and the warehouse
    // grid); the second under 1 KiB.
    NrbfWriter out(3072);
    WriteRecord(data, SavedRecord::kGameData, libraryName, out);
    if (!AtStart(data, SavedRecord::kMoreGameData)) {
      WriteRecord(data, SavedRecord::kMoreGameData, libraryName, out);
    }
    return out.Take();
  }

  static DecodeResult Decode(std::span<const uint8_t> bytes) {
    SaveFileDecoder decoder(bytes, Record::kMembers);
    DecodeResult result;
    if (decoder.Read()) {
      int index = 0;
      Record::Visit(result.data,
                    [&](const GameDataMember&, auto& field) { decoder.Take(index++, field); });
      decoder.Finish();
    }
    result.ok = !decoder.Failed();
    result.error = decoder.Error();
    return result;
  }

  // Whether every member of one record holds its starting value, bit for bit (a negative
  // zero is not zero).
  static bool AtStart(const Record& data, SavedRecord record) {
    bool start = true;
    Record::Visit(data, [&](const GameDataMember& member, const auto& field) {
      using Field = std::decay_t<decltype(field)>;
      if (member.record != record || !start) return;
      if constexpr (std::is_same_v<Field, std::string>) {
        start = field.empty();
      } else {
        static const Field zero{};
        start = std::memcmp(&field, &zero, sizeof field) == 0;
      }
    });
    return start;
  }

 private:
  static constexpr int32_t kRootId = 1;
  static constexpr int32_t kLibraryId = 2;
  // Every object a record holds (its texts and arrays) takes the next id from here, in member
  // order, as BinaryFormatter numbers them.
  static constexpr int32_t kFirstObjectId = 3;

  static void WriteRecord(const Record& data, SavedRecord record, std::string_view libraryName,
                          NrbfWriter& out) {
    out.Byte(nrbf::record::kHeader);
    out.Int32(kRootId);
    out.Int32(-1);  // no header objects
    out.Int32(1);   // major version
    out.Int32(0);   // minor version
    out.Byte(nrbf::record::kLibrary);
    out.Int32(kLibraryId);
    out.String(libraryName);

    out.Byte(nrbf::record::kClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(ClassNameOf(record));
    int32_t count = 0;
    Members(data, record, [&](const GameDataMember&, const auto&) { ++count; });
    out.Int32(count);
    Members(data, record, [&](const GameDataMember& member, const auto&) { out.String(member); });
    Members(data, record, [&](const GameDataMember& member, const auto&) {
      out.Byte(MemberTypeOf(member).binaryType);
    });
    Members(data, record, [&](const GameDataMember& member, const auto&) {
      MemberTypeOf(member).WriteAdditionalInfo(out);
    });
    out.Int32(kLibraryId);

    Members(data, record, ValueWriter{out});
    Members(data, record, ArrayWriter{out});
    out.Byte(nrbf::record::kMessageEnd);
  }

  template <class Visitor>
  static void Members(const Record& data, SavedRecord record, Visitor&& visit) {
    Record::Visit(data, [&](const GameDataMember& member, const auto& field) {
      if (member.record == record) visit(member, field);
    });
  }

  struct ValueWriter {
    NrbfWriter& out;
    int32_t nextId = kFirstObjectId;

    void operator()(const GameDataMember&, const std::string& text) {
      out.Byte(nrbf::record::kObjectString);
      out.Int32(nextId++);
      out.String(text);
    }
    void operator()(const GameDataMember&, float value) { out.Single(value); }
    void operator()(const GameDataMember&, double value) { out.Double(value); }
    void operator()(const GameDataMember&, int value) { out.Int32(value); }
    void operator()(const GameDataMember&, bool value) { out.Boolean(value); }
    void operator()(const GameDataMember&, int64_t value) { out.Int64(value); }
    template <class Element, size_t N>
    void operator()(const GameDataMember&, const std::array<Element, N>&) {
      out.Byte(nrbf::record::kMemberReference);
      out.Int32(nextId++);
    }
  };

  struct ArrayWriter {
    NrbfWriter& out;
    int32_t nextId = kFirstObjectId;

    template <class Scalar>
    requires std::is_arithmetic_v<Scalar>
    void operator()(const GameDataMember&, Scalar) {}
    // A text took its id where it was written.
    void operator()(const GameDataMember&, const std::string&) { ++nextId; }

    template <size_t N>
    void operator()(const GameDataMember&, const std::array<bool, N>& values) {
      Begin(N, nrbf::primitive::kBoolean);
      out.Booleans(values.data(), N);
    }
    template <size_t N>
    void operator()(const GameDataMember&, const std::array<int, N>& values) {
      Begin(N, nrbf::primitive::kInt32);
      out.Int32s(values.data(), N);
    }
    template <size_t N>
    void operator()(const GameDataMember&, const std::array<int64_t, N>& values) {
      Begin(N, nrbf::primitive::kInt64);
      out.Int64s(values.data(), N);
    }
    template <size_t N>
    void operator()(const GameDataMember&, const std::array<double, N>& values) {
      Begin(N, nrbf::primitive::kDouble);
      out.Doubles(values.data(), N);
    }
    template <size_t Rows, size_t Columns>
    void operator()(const GameDataMember&, const std::array<std::array<int, Columns>, Rows>& grid) {
      out.Byte(nrbf::record::kBinaryArray);
      out.Int32(nextId++);
      out.Byte(nrbf::array::kRectangular);
      out.Int32(2);  // rank
      out.Int32(static_cast<int32_t>(Rows));
      out.Int32(static_cast<int32_t>(Columns));
      out.Byte(nrbf::binary::kPrimitive);
      out.Byte(nrbf::primitive::kInt32);
      for (const auto& row : grid)
        out.Int32s(row.data(), row.size());
    }

    void Begin(size_t length, uint8_t primitive) {
      out.Byte(nrbf::record::kArraySinglePrimitive);
      out.Int32(nextId++);
      out.Int32(static_cast<int32_t>(length));
      out.Byte(primitive);
    }
  };
};

}  // namespace game
