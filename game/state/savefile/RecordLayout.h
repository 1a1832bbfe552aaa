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
#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/LittleEndian.h"
#include "game/state/savefile/MemberType.h"
#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"
#include "game/state/savefile/SaveFileDecoder.h"

namespace game {

// The one layout the game writes each record of its file in: the header, the library, the
// class record with its members' types, the member values (the date as a string record,
// primitives raw, each array as a reference), the arrays in member order, the end record; the
// date and the arrays numbered from 3 in member order, as BinaryFormatter numbers them.
//
// Writing it is the encoder. Reading it is the short way for the files the game writes (and
// Mono's, which are the same bytes under any library name): the bytes are held to this layout,
// byte for byte where the layout fixes them, and a file that differs anywhere, or holds a value
// the general reader refuses, is left to that reader (SaveFileDecoder), which reads every
// layout a BinaryFormatter may write and gives the reason for a refusal.
//
// `Record` has `kMembers`, the table's rows, and `Visit(record, visit)`, as for RecordCodec.
template <class Record>
class RecordLayout {
 public:
  // Appends the stream of one record of `data`.
  static void Write(const Record& data, SavedRecord record, std::string_view libraryName,
                    NrbfWriter& out) {
    out.Byte(nrbf::record::kHeader);
    out.Int32(kRootId);
    out.Int32(kNoHeaderObjects);
    out.Int32(kMajorVersion);
    out.Int32(kMinorVersion);
    out.Byte(nrbf::record::kLibrary);
    out.Int32(kLibraryId);
    out.String(libraryName);
    out.Raw(ClassRecord(record));
    Members(data, record, ValueWriter{out});
    Members(data, record, ArrayWriter{out});
    out.Byte(nrbf::record::kMessageEnd);
  }

  // Reads a file of the first record alone, or of both, in this layout into `data`, which
  // holds starting values. False when the bytes are anything else, or hold a value the general
  // reader refuses; `data` is then partly written.
  static bool Read(std::span<const uint8_t> bytes, Record& data) {
    Reader in(bytes);
    ReadStream(in, SavedRecord::kGameData, data);
    if (!in.AtEnd()) ReadStream(in, SavedRecord::kMoreGameData, data);
    return in.Holds() && in.AtEnd();
  }

 private:
  static constexpr int32_t kRootId = 1;
  static constexpr int32_t kNoHeaderObjects = -1;
  static constexpr int32_t kMajorVersion = 1;
  static constexpr int32_t kMinorVersion = 0;
  static constexpr int32_t kLibraryId = 2;
  // Every object a record holds (its texts and arrays) takes the next id from here, in member
  // order, as BinaryFormatter numbers them.
  static constexpr int32_t kFirstObjectId = 3;
  // The longest string a one-byte length can give.
  static constexpr size_t kShortString = 0x7f;

  // The class record of a record's stream, from its record type to its library id: it comes
  // from the table's rows alone, so it is put together once.
  static std::span<const uint8_t> ClassRecord(SavedRecord record) {
    static const std::vector<uint8_t> first = DescribeClass(SavedRecord::kGameData);
    static const std::vector<uint8_t> more = DescribeClass(SavedRecord::kMoreGameData);
    return record == SavedRecord::kGameData ? first : more;
  }

  static std::vector<uint8_t> DescribeClass(SavedRecord record) {
    std::vector<GameDataMember> rows;
    for (const GameDataMember& row : Record::kMembers) {
      if (row.record == record) rows.push_back(row);
    }
    NrbfWriter out;
    out.Byte(nrbf::record::kClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(ClassNameOf(record));
    out.Int32(static_cast<int32_t>(rows.size()));
    for (const GameDataMember& row : rows)
      out.String(row.name);
    for (const GameDataMember& row : rows)
      out.Byte(MemberTypeOf(row).binaryType);
    for (const GameDataMember& row : rows)
      MemberTypeOf(row).WriteAdditionalInfo(out);
    out.Int32(kLibraryId);
    return out.Take();
  }

  // `visit(member, field)` for the members of one record, in the table's order.
  template <class Data, class Visitor>
  static void Members(Data& data, SavedRecord record, Visitor&& visit) {
    Record::Visit(data, [&](const GameDataMember& member, auto& field) {
      if (member.record == record) visit(member, field);
    });
  }

  template <class Element>
  static constexpr uint8_t kPrimitive = PrimitiveOf(SavedTypeOf<Element>());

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
      Begin<bool>(N);
      out.Booleans(values.data(), N);
    }
    template <size_t N>
    void operator()(const GameDataMember&, const std::array<int, N>& values) {
      Begin<int>(N);
      out.Int32s(values.data(), N);
    }
    template <size_t N>
    void operator()(const GameDataMember&, const std::array<int64_t, N>& values) {
      Begin<int64_t>(N);
      out.Int64s(values.data(), N);
    }
    template <size_t N>
    void operator()(const GameDataMember&, const std::array<double, N>& values) {
      Begin<double>(N);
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

    template <class Element>
    void Begin(size_t length) {
      out.Byte(nrbf::record::kArraySinglePrimitive);
      out.Int32(nextId++);
      out.Int32(static_cast<int32_t>(length));
      out.Byte(kPrimitive<Element>);
    }
  };

  // Reads bytes held to the layout. A byte that differs, or the end of the file, stops it:
  // every read after that gives zero, so a record is read whole and checked once.
  class Reader {
   public:
    explicit Reader(std::span<const uint8_t> bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool Holds() const { return holds_; }
    bool AtEnd() const { return at_ == end_; }
    void Expect(bool condition) { holds_ = holds_ && condition; }

    // The next `count` bytes, or null when the reading has stopped or fewer are left.
    const uint8_t* Next(size_t count) {
      if (!holds_ || static_cast<size_t>(end_ - at_) < count) {
        holds_ = false;
        return nullptr;
      }
      const uint8_t* from = at_;
      at_ += count;
      return from;
    }
    template <class Number>
    Number Read() {
      const uint8_t* from = Next(sizeof(Number));
      return from != nullptr ? LoadLittleEndian<Number>(from) : Number{};
    }
    // Exactly 0 or 1.
    bool Flag() {
      uint8_t byte = Read<uint8_t>();
      Expect(byte <= 1);
      return byte == 1;
    }
    void ExpectByte(uint8_t byte) { Expect(Read<uint8_t>() == byte); }
    void ExpectInt32(int32_t value) { Expect(Read<int32_t>() == value); }
    void ExpectBytes(std::span<const uint8_t> bytes) {
      const uint8_t* from = Next(bytes.size());
      Expect(from != nullptr && std::memcmp(from, bytes.data(), bytes.size()) == 0);
    }
    // A string of at most `maxBytes` bytes, which are fewer than 128 (its length one byte).
    std::string_view String(size_t maxBytes) {
      uint8_t length = Read<uint8_t>();
      Expect(length <= maxBytes && length <= kShortString);
      const uint8_t* from = Next(length);
      return from != nullptr ? std::string_view(reinterpret_cast<const char*>(from), length)
                             : std::string_view();
    }

   private:
    const uint8_t* at_;
    const uint8_t* end_;
    bool holds_ = true;
  };

  static void ReadStream(Reader& in, SavedRecord record, Record& data) {
    in.ExpectByte(nrbf::record::kHeader);
    in.ExpectInt32(kRootId);
    in.ExpectInt32(kNoHeaderObjects);
    in.ExpectInt32(kMajorVersion);
    in.ExpectInt32(kMinorVersion);
    in.ExpectByte(nrbf::record::kLibrary);
    in.ExpectInt32(kLibraryId);
    in.String(kShortString);  // any library
    in.ExpectBytes(ClassRecord(record));
    Members(data, record, ValueReader{in});
    Members(data, record, ArrayReader{in});
    in.ExpectByte(nrbf::record::kMessageEnd);
  }

  struct ValueReader {
    Reader& in;
    int32_t nextId = kFirstObjectId;

    // The date: a text the general reader takes too.
    void operator()(const GameDataMember&, std::string& text) {
      in.ExpectByte(nrbf::record::kObjectString);
      in.ExpectInt32(nextId++);
      std::string_view read = in.String(SaveFileDecoder::kMaxText);
      in.Expect(LastDate::Parse(read).has_value());
      if (in.Holds()) text.assign(read);
    }
    void operator()(const GameDataMember&, bool& value) { value = in.Flag(); }
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void operator()(const GameDataMember&, Number& value) { value = in.template Read<Number>(); }
    template <class Element, size_t N>
    void operator()(const GameDataMember&, std::array<Element, N>&) {
      in.ExpectByte(nrbf::record::kMemberReference);
      in.ExpectInt32(nextId++);
    }
  };

  struct ArrayReader {
    Reader& in;
    int32_t nextId = kFirstObjectId;

    template <class Scalar>
    requires std::is_arithmetic_v<Scalar>
    void operator()(const GameDataMember&, Scalar&) {}
    void operator()(const GameDataMember&, std::string&) { ++nextId; }

    template <class Element, size_t N>
    requires std::is_arithmetic_v<Element>
    void operator()(const GameDataMember&, std::array<Element, N>& values) {
      in.ExpectByte(nrbf::record::kArraySinglePrimitive);
      in.ExpectInt32(nextId++);
      in.ExpectInt32(static_cast<int32_t>(N));
      in.ExpectByte(kPrimitive<Element>);
      const uint8_t* raw = in.Next(N * sizeof(Element));
      if (raw == nullptr) return;
      if constexpr (std::is_same_v<Element, bool>) {
        uint8_t bits = 0;
        for (size_t i = 0; i < N; ++i) {
          bits |= raw[i];
          values[i] = raw[i] != 0;
        }
        in.Expect(bits <= 1);  // every flag 0 or 1
      } else {
        LoadLittleEndian(raw, values.data(), N);
      }
    }
    template <size_t Rows, size_t Columns>
    void operator()(const GameDataMember&, std::array<std::array<int, Columns>, Rows>& grid) {
      in.ExpectByte(nrbf::record::kBinaryArray);
      in.ExpectInt32(nextId++);
      in.ExpectByte(nrbf::array::kRectangular);
      in.ExpectInt32(2);  // rank
      in.ExpectInt32(static_cast<int32_t>(Rows));
      in.ExpectInt32(static_cast<int32_t>(Columns));
      in.ExpectByte(nrbf::binary::kPrimitive);
      in.ExpectByte(nrbf::primitive::kInt32);
      const uint8_t* raw = in.Next(Rows * Columns * sizeof(int));
      if (raw == nullptr) return;
      for (size_t row = 0; row < Rows; ++row)
        LoadLittleEndian(raw + row * Columns * sizeof(int), grid[row].data(), Columns);
    }
  };
};

}  // namespace game
