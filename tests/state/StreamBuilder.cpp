/*
 * Turns a GameData into the bytes of a .NET BinaryFormatter file, with the builder's settings
 * bending its shape. Collect first gathers the members' types, bytes and lengths by name, so that
 * they can be written in whatever order is asked for. The stream lambda then numbers the objects
 * and writes header, library, class record, values and end record, with arrays before, within or
 * after the object. It runs once for the GameData and, if wanted, again for the MoreGameData, into
 * the same writer.
 */
#include "tests/state/StreamBuilder.h"

#include <cstring>
#include <type_traits>

#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"

namespace game {

namespace {

// One member's value, as the visitor found it in the record.
struct Member {
  SavedRecord record = SavedRecord::kGameData;
  MemberType type;
  std::string text;
  std::vector<uint8_t> raw;  // primitive value, or the array's elements
  // Empty for a plain value or text, one entry for a row, two for a table; Build recognises arrays
  // by this.
  std::vector<int32_t> lengths;
};

void Raw(NrbfWriter& raw, bool value) {
  raw.Boolean(value);
}
void Raw(NrbfWriter& raw, int value) {
  raw.Int32(value);
}
void Raw(NrbfWriter& raw, int64_t value) {
  raw.Int64(value);
}
void Raw(NrbfWriter& raw, float value) {
  raw.Single(value);
}
void Raw(NrbfWriter& raw, double value) {
  raw.Double(value);
}
// A table is an array of arrays, so the inner call comes back here for its rows and the values
// come out row by row.
template <class Element, size_t N>
void Raw(NrbfWriter& raw, const std::array<Element, N>& values) {
  for (const Element& value : values)
    Raw(raw, value);
}

std::map<std::string, Member> Collect(const GameData& data) {
  std::map<std::string, Member> members;
  VisitGameDataMembers(data, [&](const GameDataMember& row, const auto& field) {
    Member& member = members[std::string(row.name)];
    member.record = row.record;
    member.type = MemberTypeOf(row);
    // Raw has no overload for text, so the other branch must not be compiled for a string field; a
    // plain if would not build.
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
      member.text = field;
    } else {
      NrbfWriter raw;
      Raw(raw, field);
      member.raw = raw.Take();
      if (row.Columns() > 0) {
        member.lengths = {row.Rows(), row.Columns()};
      } else if (row.IsArray()) {
        member.lengths = {row.Rows()};
      }
    }
  });
  return members;
}

std::vector<std::string> FileOrder(const GameData& data, SavedRecord record) {
  std::vector<std::string> names;
  VisitGameDataMembers(data, [&](const GameDataMember& row, const auto&) {
    if (row.record == record) names.emplace_back(row.name);
  });
  return names;
}

}  // namespace

std::vector<uint8_t> StreamBuilder::Build(const GameData& data) const {
  std::map<std::string, Member> values = Collect(data);
  NrbfWriter out;

  auto stream = [&](const std::vector<std::string>& order, const std::string& cls, bool first) {
    // Object ids in stream order: the date, then the arrays.
    std::map<std::string, int32_t> ids;
    int32_t nextId = firstObjectId;
    // Primitive members and unknown names take no id. With a first id of 3 and a step of 5, three
    // objects get 3, 8 and 13, and the second stream starts over. A name listed twice keeps its
    // first id.
    for (const std::string& name : order) {
      auto found = values.find(name);
      bool object =
          found != values.end() && found->second.type.binaryType != nrbf::binary::kPrimitive;
      if (object && !sharedArrays.count(name) && !ids.count(name)) {
        ids[name] = nextId;
        nextId += idStep;
      }
    }
    // Runs after the numbering because the owner may come later in the order than the member that
    // shares its array.
    for (const auto& [name, owner] : sharedArrays)
      ids[name] = ids[owner];

    auto writeArray = [&](const std::string& name) {
      const Member& member = values.at(name);
      std::vector<int32_t> lengths = member.lengths;
      std::vector<uint8_t> raw = member.raw;
      uint8_t primitive = lengths.size() == 1 ? member.type.primitive : nrbf::primitive::kInt32;
      // Length and bytes change together, cut or filled up with zeros, so the records that follow
      // stay in step: 3 Int32 values take 12 bytes. A table given a length here becomes
      // one-dimensional. The length must not be negative, as it is turned into a size.
      if (arrayLengths.count(name)) {
        lengths = {arrayLengths.at(name)};
        size_t size = static_cast<size_t>(PrimitiveSize(primitive));
        raw.resize(static_cast<size_t>(lengths[0]) * size, 0);
      }
      // The short record holds a single length, so a table takes the binary array record even when
      // binaryArrays is off.
      if (lengths.size() == 1 && !binaryArrays) {
        out.Byte(nrbf::record::kArraySinglePrimitive);
        out.Int32(ids.at(name));
        out.Int32(lengths[0]);
        out.Byte(primitive);
      } else {
        out.Byte(nrbf::record::kBinaryArray);
        out.Int32(ids.at(name));
        out.Byte(lengths.size() == 1 ? nrbf::array::kSingle : nrbf::array::kRectangular);
        out.Int32(static_cast<int32_t>(lengths.size()));
        for (int32_t length : lengths)
          out.Int32(length);
        out.Byte(nrbf::binary::kPrimitive);
        out.Byte(primitive);
      }
      for (uint8_t byte : raw)
        out.Byte(byte);
    };
    auto isArray = [&](const std::string& name) {
      auto found = values.find(name);
      return found != values.end() && !found->second.lengths.empty();
    };
    auto isText = [&](const std::string& name) {
      auto found = values.find(name);
      return found != values.end() && found->second.type.binaryType == nrbf::binary::kString;
    };
    auto writeOwnedArrays = [&] {
      for (const std::string& name : order) {
        if (isArray(name) && !sharedArrays.count(name) && !nullMembers.count(name)) {
          writeArray(name);
        }
      }
    };
    auto writeText = [&](const std::string& name) {
      out.Byte(nrbf::record::kObjectString);
      out.Int32(ids.at(name));
      out.String(values.at(name).text);
    };

    out.Byte(nrbf::record::kHeader);
    out.Int32(rootId);
    out.Int32(-1);
    out.Int32(headerMajor);
    out.Int32(0);
    out.Byte(nrbf::record::kLibrary);
    out.Int32(libraryId);
    out.String(libraryName);
    if (arrays == ArrayPlace::Before) writeOwnedArrays();

    out.Byte(withTypes ? nrbf::record::kClassWithMembersAndTypes : nrbf::record::kClassWithMembers);
    out.Int32(rootId);
    out.String(cls);
    out.Int32(static_cast<int32_t>(order.size()));
    for (const std::string& name : order)
      out.String(name);
    // An entry in types changes the declared type alone. The value is still written by the
    // member's own type, so the two can be made to disagree.
    auto typeOf = [&](const std::string& name) {
      if (types.count(name)) return types.at(name);
      auto found = values.find(name);
      return found != values.end()
                 ? found->second.type
                 : MemberType{nrbf::binary::kPrimitive, nrbf::primitive::kInt32, {}};
    };
    if (withTypes) {
      for (const std::string& name : order)
        out.Byte(typeOf(name).binaryType);
      for (const std::string& name : order)
        typeOf(name).WriteAdditionalInfo(out);
    }
    out.Int32(libraryId);

    for (const std::string& name : order) {
      auto found = values.find(name);
      if (found == values.end()) {
        // Matches the Int32 that typeOf declares for an unknown name when types has no entry for
        // it.
        out.Int32(0);
      } else if (nullMembers.count(name)) {
        out.Byte(nrbf::record::kObjectNull);
      } else if (found->second.type.binaryType == nrbf::binary::kPrimitive) {
        for (uint8_t byte : found->second.raw)
          out.Byte(byte);
      } else if (isText(name) && !dateAfterObject) {
        writeText(name);
      } else if (isArray(name) && arrays == ArrayPlace::Inline && !sharedArrays.count(name)) {
        writeArray(name);
      } else {
        // What is left is a shared array, an array kept outside the object, or a date that comes
        // later. The record may still be ahead in the stream, so the ids had to be settled before
        // writing began.
        out.Byte(nrbf::record::kMemberReference);
        out.Int32(ids.at(name));
      }
    }
    if (dateAfterObject) {
      for (const std::string& name : order) {
        if (isText(name)) writeText(name);
      }
    }
    if (arrays == ArrayPlace::After) writeOwnedArrays();
    if (first) {
      for (uint8_t byte : beforeEnd)
        out.Byte(byte);
    }
    out.Byte(nrbf::record::kMessageEnd);
  };

  // Both records draw on the same collected values, so a name listed under the other record is
  // still written with its own value.
  stream(members.empty() ? FileOrder(data, SavedRecord::kGameData) : members, className, true);
  if (second) {
    stream(moreMembers.empty() ? FileOrder(data, SavedRecord::kMoreGameData) : moreMembers,
           moreClassName, false);
  }
  for (uint8_t byte : afterEnd)
    out.Byte(byte);
  return out.Take();
}

}  // namespace game
