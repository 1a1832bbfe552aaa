#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/state/savefile/GameDataMember.h"
#include "game/state/savefile/NrbfWriter.h"
#include "game/state/savefile/RecordLayout.h"
#include "game/state/savefile/SaveFileDecoder.h"

namespace game {

// The save file of a record made from a table of members (GameData, or a test build of it):
// the `GameData` record as a .NET binary object stream, then, unless every added member is at
// its starting value, a second stream with the `MoreGameData` record of the added members. A
// BinaryFormatter reading the file takes the first record and stops at its end. Each record is
// written in the one layout of RecordLayout.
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
    // Room for both records: the first is about 2.4 KiB (the class description and the
    // warehouse grid), the second under 1 KiB.
    NrbfWriter out(4096);
    Layout::Write(data, SavedRecord::kGameData, libraryName, out);
    if (!AtStart(data, SavedRecord::kMoreGameData)) {
      Layout::Write(data, SavedRecord::kMoreGameData, libraryName, out);
    }
    return out.Take();
  }

  // The files the game writes (and Mono's) are read the short way; any other layout, and
  // anything refused, by the reader of every layout.
  static DecodeResult Decode(std::span<const uint8_t> bytes) {
    DecodeResult result;
    if (Layout::Read(bytes, result.data)) {
      result.ok = true;
    } else {
      result = DecodeAnyLayout(bytes);
    }
    return result;
  }

  // The reader of every layout a BinaryFormatter may write, alone (SaveFileDecoder).
  static DecodeResult DecodeAnyLayout(std::span<const uint8_t> bytes) {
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
  using Layout = RecordLayout<Record>;
};

}  // namespace game
