/*
 * Turns a GameData record into the bytes of a .NET binary stream, with the builder's fields
 * deciding where the result departs from the usual form. Build first gathers the members' values
 * and types, then hands out object ids, and only then writes, because a reference may name an
 * object that comes later in the stream. References and the objects themselves take their ids from
 * the same table, so the two agree. Arrays go before the class record, among the member values or
 * after them.
 */
#include "tests/state/StreamBuilder.h"

#include <cstring>
#include <functional>

#include "game/state/savefile/GameDataMembers.h"
#include "game/state/savefile/Nrbf.h"
#include "game/state/savefile/NrbfWriter.h"

namespace game {

namespace {

// One member's value, as the visitor found it in the record.
struct Member {
  MemberType type;
  std::string text;
  std::vector<uint8_t> raw;  // primitive value, or the array's elements
  std::vector<int32_t> lengths;
};

// Visits the record once and encodes each value straight away, so Build can write members in
// whatever order it likes by copying bytes. Only arrays get lengths, which is how isArray tells
// them from the date and the plain values.
std::map<std::string, Member> Collect(const GameData& data) {
  std::map<std::string, Member> members;
  VisitGameDataMembers(data, [&](std::string_view name, const auto& field) {
    Member& member = members[std::string(name)];
    member.type = MemberTypeOf(field);
    NrbfWriter raw;
    using Field = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<Field, std::string>) {
      // Text stays out of raw, as a string needs its own record with an id around it.
      member.text = field;
    } else if constexpr (std::is_same_v<Field, float>) {
      raw.Single(field);
    } else if constexpr (std::is_same_v<Field, int>) {
      raw.Int32(field);
    } else if constexpr (std::is_same_v<Field, bool>) {
      raw.Boolean(field);
    } else if constexpr (std::is_same_v<Field, int64_t>) {
      raw.Int64(field);
    } else if constexpr (std::is_same_v<Field, GameData::WarehouseGrid>) {
      // Two lengths mark the grid as rectangular; its rows are laid end to end, the shoe index
      // running fastest.
      member.lengths = {GameData::spotCount, GameData::shoeCount};
      for (const auto& row : field) {
        for (int value : row)
          raw.Int32(value);
      }
    } else {
      member.lengths = {static_cast<int32_t>(field.size())};
      for (const auto& value : field) {
        // Booleans take one byte and other elements four, the same sizes Build uses when it
        // replaces an array's length.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
          raw.Boolean(value);
        } else {
          raw.Int32(value);
        }
      }
    }
    member.raw = raw.Take();
  });
  return members;
}

// A second visit is needed for the order, since the map from Collect is sorted by name.
std::vector<std::string> FileOrder(const GameData& data) {
  std::vector<std::string> names;
  VisitGameDataMembers(data, [&](std::string_view name, const auto&) { names.emplace_back(name); });
  return names;
}

}  // namespace

std::vector<uint8_t> StreamBuilder::Build(const GameData& data) const {
  std::map<std::string, Member> values = Collect(data);
  std::vector<std::string> order = members.empty() ? FileOrder(data) : members;

  // Object ids in stream order: the date, then the arrays.
  std::map<std::string, int32_t> ids;
  int32_t nextId = firstObjectId;
  for (const std::string& name : order) {
    auto found = values.find(name);
    bool object =
        found != values.end() && found->second.type.binaryType != nrbf::binary::kPrimitive;
    // A name listed twice keeps its first id, and a shared array takes none of its own. Null
    // members still use one up, so nulling a member does not renumber the rest. With the defaults,
    // the first three objects get 3, 4 and 5.
    if (object && !sharedArrays.count(name) && !ids.count(name)) {
      ids[name] = nextId;
      nextId += idStep;
    }
  }
  // Runs after the loop above so that an owner has its id even when it stands later in the stream
  // than the member sharing it.
  for (const auto& [name, owner] : sharedArrays)
    ids[name] = ids[owner];

  NrbfWriter out;
  auto writeArray = [&](const std::string& name) {
    const Member& member = values.at(name);
    std::vector<int32_t> lengths = member.lengths;
    std::vector<uint8_t> raw = member.raw;
    // A replaced length also replaces the contents with zeros, so length and data still match: 3
    // gives 12 bytes for integers and 3 for booleans. Even the grid becomes one-dimensional here.
    if (arrayLengths.count(name)) {
      lengths = {arrayLengths.at(name)};
      size_t size = member.type.primitive == nrbf::primitive::kBoolean ? 1 : 4;
      raw.assign(static_cast<size_t>(lengths[0]) * size, 0);
    }
    // The short record has room for one length only, so a rectangular array takes the longer form
    // whatever binaryArrays says.
    if (lengths.size() == 1 && !binaryArrays) {
      out.Byte(nrbf::record::kArraySinglePrimitive);
      out.Int32(ids.at(name));
      out.Int32(lengths[0]);
      out.Byte(member.type.primitive);
    } else {
      out.Byte(nrbf::record::kBinaryArray);
      out.Int32(ids.at(name));
      out.Byte(lengths.size() == 1 ? nrbf::array::kSingle : nrbf::array::kRectangular);
      out.Int32(static_cast<int32_t>(lengths.size()));
      for (int32_t length : lengths)
        out.Int32(length);
      out.Byte(nrbf::binary::kPrimitive);
      out.Byte(lengths.size() == 1 ? member.type.primitive : nrbf::primitive::kInt32);
    }
    for (uint8_t byte : raw)
      out.Byte(byte);
  };
  auto isArray = [&](const std::string& name) {
    auto found = values.find(name);
    return found != values.end() && !found->second.lengths.empty();
  };
  auto writeOwnedArrays = [&] {
    for (const std::string& name : order) {
      if (isArray(name) && !sharedArrays.count(name) && !nullMembers.count(name)) writeArray(name);
    }
  };
  auto writeDate = [&] {
    out.Byte(nrbf::record::kObjectString);
    out.Int32(ids.at("lastDate"));
    out.String(values.at("lastDate").text);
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
  out.String(className);
  out.Int32(static_cast<int32_t>(order.size()));
  for (const std::string& name : order)
    out.String(name);
  auto typeOf = [&](const std::string& name) {
    // An override changes only the declared type; the value is still written by the member's real
    // type, so the two can be made to disagree.
    if (types.count(name)) return types.at(name);
    auto found = values.find(name);
    // Unknown names are declared as an int, matching the Int32 zero written for them below.
    return found != values.end() ? found->second.type : MemberTypeOf(0);
  };
  if (withTypes) {
    // Two passes, because the format wants the type bytes of all members together before any
    // additional info.
    for (const std::string& name : order)
      out.Byte(typeOf(name).binaryType);
    for (const std::string& name : order)
      typeOf(name).WriteAdditionalInfo(out);
  }
  out.Int32(libraryId);

  for (const std::string& name : order) {
    auto found = values.find(name);
    if (found == values.end()) {
      // A bare value with no record byte, as for the other primitives.
      out.Int32(0);
    } else if (nullMembers.count(name)) {
      // Tested before the primitive case, so a plain value can be replaced by a null record too.
      out.Byte(nrbf::record::kObjectNull);
    } else if (found->second.type.binaryType == nrbf::binary::kPrimitive) {
      for (uint8_t byte : found->second.raw)
        out.Byte(byte);
    } else if (name == "lastDate" && !dateAfterObject) {
      writeDate();
    } else if (isArray(name) && arrays == ArrayPlace::Inline && !sharedArrays.count(name)) {
      writeArray(name);
    } else {
      // Reached by shared arrays, by arrays placed before or after the object, and by a date that
      // follows it.
      out.Byte(nrbf::record::kMemberReference);
      out.Int32(ids.at(name));
    }
  }
  // The date goes ahead of trailing arrays.
  if (dateAfterObject) writeDate();
  if (arrays == ArrayPlace::After) writeOwnedArrays();
  for (uint8_t byte : beforeEnd)
    out.Byte(byte);
  out.Byte(nrbf::record::kMessageEnd);
  for (uint8_t byte : afterEnd)
    out.Byte(byte);
  return out.Take();
}

}  // namespace game
