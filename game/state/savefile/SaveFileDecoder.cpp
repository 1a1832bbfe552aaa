/*
 * Parses a binary object stream into a GameData in two phases. First the records are read in
 * stream order: scalars are kept as raw bits, while strings and arrays are kept as objects with
 * ids that view the input bytes. Once the end record is reached, Check tests the whole, and the
 * Assign overloads resolve the ids and copy into the fields. Waiting until then lets a member
 * refer to an object that comes later in the stream. The reader's first error is shared by both
 * phases and decides the result, and the input bytes must stay alive until Decode returns.
 */
#include "game/state/savefile/SaveFileDecoder.h"

#include <algorithm>
#include <cstring>

#include "game/state/savefile/GameDataMembers.h"
#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/Nrbf.h"

namespace game {

namespace {

// What a GameData stream can hold at most: the object, its date text and its eight arrays;
// one library per code library it names; the longest array is the warehouse grid.
constexpr size_t kMaxObjects = 10;
constexpr size_t kMaxLibraries = 8;
// The grid is the largest array, so this bounds the entry count before any byte size is worked out
// from it.
constexpr int64_t kMaxArrayEntries = GameData::spotCount * GameData::shoeCount;
constexpr size_t kMaxLibraryName = 4096;
constexpr size_t kMaxClassName = 256;
constexpr size_t kMaxMemberName = 64;
constexpr size_t kMaxText = 64;

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::string RecordName(uint8_t type) {
  switch (type) {
    case nrbf::record::kClassWithId:
      return "class-with-id";
    case nrbf::record::kSystemClassWithMembers:
    case nrbf::record::kSystemClassWithMembersAndTypes:
      return "system class";
    case nrbf::record::kMemberPrimitiveTyped:
      return "typed primitive";
    case nrbf::record::kMemberReference:
      return "member reference";
    case nrbf::record::kObjectNull:
      return "null";
    default:
      return "type " + std::to_string(type);
  }
}

}  // namespace

// TakeId caps the number of ids at kMaxObjects, so the reserved storage for objects is never
// outgrown.
SaveFileDecoder::SaveFileDecoder(std::span<const uint8_t> bytes) : in_(bytes) {
  libraries_.reserve(kMaxLibraries);
  ids_.reserve(kMaxObjects);
  objects_.reserve(kMaxObjects);
}

// The table is built once, by visiting a default GameData, so names, types and sizes follow the
// struct itself. A member's index in this table is its key everywhere else: in `order`, in
// `values_` and in the Assign calls.
const std::array<SaveFileDecoder::Expected, SaveFileDecoder::kMemberCount>&
SaveFileDecoder::ExpectedMembers() {
  static const std::array<Expected, kMemberCount> members = [] {
    std::array<Expected, kMemberCount> list{};
    GameData shape;
    int index = 0;
    VisitGameDataMembers(shape, [&](std::string_view name, const auto& field) {
      Expected& member = list[index++];
      member.name = name;
      member.type = MemberTypeOf(field);
      using Field = std::decay_t<decltype(field)>;
      if constexpr (std::is_same_v<Field, GameData::WarehouseGrid>) {
        member.rows = GameData::spotCount;
        // Only the grid gets a column count; ArrayFor takes a positive one to mean two dimensions.
        member.columns = GameData::shoeCount;
      } else if constexpr (!std::is_arithmetic_v<Field> && !std::is_same_v<Field, std::string>) {
        member.rows = static_cast<int>(field.size());
      }
    });
    return list;
  }();
  return members;
}

// Returns -1 for a name GameData does not have, which the caller has to test before using it as an
// index.
int SaveFileDecoder::IndexOf(std::string_view name) {
  const auto& members = ExpectedMembers();
  for (int i = 0; i < kMemberCount; ++i) {
    if (members[i].name == name) {
      return i;
    }
  }
  return -1;
}

// Fields are written only after the whole stream has been read and checked. An error found while
// assigning can still leave `data` partly filled, so its contents count only when this returns
// true.
bool SaveFileDecoder::Decode(GameData& data) {
  if (in_.Remaining() == 0) {
    in_.Fail("the file is empty");
    return false;
  }
  ReadHeader();
  while (!in_.Failed()) {
    // A stream that stops without an end record fails here, because reading the next type finds no
    // bytes left.
    uint8_t type = in_.Byte("the next record");
    if (in_.Failed() || type == nrbf::record::kMessageEnd) {
      break;
    }
    ReadTopRecord(type);
  }
  if (!in_.Failed() && in_.Remaining() > 0) {
    in_.Fail(std::to_string(in_.Remaining()) + " bytes follow the end of the stream");
  }
  Check();
  if (in_.Failed()) {
    return false;
  }
  int index = 0;
  // The running index matches ExpectedMembers because both come from the same visitor and so the
  // same order.
  VisitGameDataMembers(data, [&](std::string_view, auto& field) { Assign(index++, field); });
  if (!in_.Failed()) {
    // Named by the lowest id, whatever order they came in.
    const Object* stray = nullptr;
    for (const Object& object : objects_) {
      // Referenced marks the objects that members use, so this has to run after the assignments.
      // An object that nothing refers to makes the stream invalid.
      if (!object.used && (!stray || object.id < stray->id)) stray = &object;
    }
    if (stray) in_.Fail("object " + std::to_string(stray->id) + " is not part of the GameData");
  }
  return !in_.Failed();
}

void SaveFileDecoder::ReadHeader() {
  uint8_t type = in_.Byte("the stream header");
  if (!in_.Failed() && type != nrbf::record::kHeader) {
    in_.Fail("this is not a saved game: it does not begin with a stream header");
    return;
  }
  // Kept for Check, as the object it names has not been read yet.
  rootId_ = in_.Int32("the root id");
  in_.Int32("the header id");
  int32_t major = in_.Int32("the major version");
  int32_t minor = in_.Int32("the minor version");
  if (!in_.Failed() && (major != 1 || minor != 0)) {
    in_.Fail("the stream is version " + std::to_string(major) + "." + std::to_string(minor) +
             ", not 1.0");
  }
}

void SaveFileDecoder::ReadTopRecord(uint8_t type) {
  switch (type) {
    case nrbf::record::kLibrary:
      ReadLibrary();
      return;
    case nrbf::record::kClassWithMembersAndTypes:
      ReadClass(true);
      return;
    case nrbf::record::kClassWithMembers:
      ReadClass(false);
      return;
    case nrbf::record::kObjectString:
      ReadString();
      return;
    case nrbf::record::kArraySinglePrimitive:
      ReadArraySinglePrimitive();
      return;
    case nrbf::record::kBinaryArray:
      ReadBinaryArray();
      return;
    case nrbf::record::kHeader:
      in_.Fail("the stream has a second header");
      return;
    case nrbf::record::kClassWithId:
      // This record reuses an earlier class description, so it is either a second GameData or a
      // reference to a class that was never given.
      in_.Fail(sawClass_ ? "the stream holds more than one GameData"
                         : "the root object refers to a class the stream never describes");
      return;
    case nrbf::record::kSystemClassWithMembers:
    case nrbf::record::kSystemClassWithMembersAndTypes: {
      // The id and name are read only so that the reason can say what the object is. If either
      // read fails, that earlier reason stands.
      in_.Int32("the object id");
      std::string name = in_.String("the class name", kMaxClassName);
      in_.Fail("the stream holds a " + Quoted(name) + ", not a GameData");
      return;
    }
    default:
      // The type byte has already been read, so the record began one byte before the current
      // offset.
      in_.Fail("unexpected record of " + RecordName(type) + " at byte " +
               std::to_string(in_.Offset() - 1));
  }
}

void SaveFileDecoder::ReadLibrary() {
  int32_t id = in_.Int32("the library id");
  // The name has to be read to get past it, but only the id is kept, for ReadClass to look up.
  in_.StringView("the library name", kMaxLibraryName);
  if (in_.Failed()) {
    return;
  }
  if (libraries_.size() >= kMaxLibraries) {
    in_.Fail("the stream names more code libraries than a GameData needs");
  } else if (std::find(libraries_.begin(), libraries_.end(), id) != libraries_.end()) {
    in_.Fail("library id " + std::to_string(id) + " is named twice");
  } else {
    libraries_.push_back(id);
  }
}

// Reads the class record and the member values that follow it. Without types in the stream, the
// values are read by the types GameData expects; with types, ReadMemberTypes first makes sure that
// the two agree. Either way ReadMemberValues can rely on the expected types.
void SaveFileDecoder::ReadClass(bool withTypes) {
  int32_t id = in_.Int32("the object id");
  std::string name = in_.String("the class name", kMaxClassName);
  if (in_.Failed()) {
    return;
  }
  if (name != "GameData") {
    in_.Fail("the saved object is a " + Quoted(name) + ", not a GameData");
    return;
  }
  if (sawClass_) {
    in_.Fail("the stream holds more than one GameData");
    return;
  }
  sawClass_ = true;
  classId_ = id;
  // The object's id counts towards the limit and must be unique, but it is not added to
  // `objects_`. A member that refers to it is therefore told that no such object is held.
  if (!TakeId(id)) {
    return;
  }
  int32_t count = in_.Int32("the member count");
  if (!in_.Failed() && count != kMemberCount) {
    in_.Fail("the GameData has " + std::to_string(count) + " members, not " +
             std::to_string(kMemberCount));
    return;
  }
  // Maps a position in the stream to a member index. If the file's first name is member 5, then
  // order[0] is 5 and the first value goes to values_[5].
  std::array<int, kMemberCount> order{};
  ReadMemberNames(order);
  if (withTypes) {
    ReadMemberTypes(order);
  }
  // The library must already have been named, so its record has to stand before this one.
  int32_t library = in_.Int32("the library id");
  if (!in_.Failed() &&
      std::find(libraries_.begin(), libraries_.end(), library) == libraries_.end()) {
    in_.Fail("the GameData refers to library " + std::to_string(library) +
             ", which the stream has not named");
    return;
  }
  ReadMemberValues(order);
}

void SaveFileDecoder::ReadMemberNames(std::array<int, kMemberCount>& order) {
  std::array<bool, kMemberCount> seen{};
  for (int position = 0; position < kMemberCount && !in_.Failed(); ++position) {
    std::string_view name = in_.StringView("a member name", kMaxMemberName);
    if (in_.Failed()) {
      return;
    }
    // BinaryFormatter writes the members in the order they are declared: look there first.
    int index = ExpectedMembers()[position].name == name ? position : IndexOf(name);
    if (index < 0) {
      // Must be tested before `seen` is indexed, as an unknown name gives -1.
      in_.Fail("member " + Quoted(name) + " is not part of a GameData");
    } else if (seen[index]) {
      in_.Fail("member " + Quoted(name) + " appears twice");
    } else {
      seen[index] = true;
      order[position] = index;
    }
  }
  // 23 distinct known names are every member, so none can be missing here.
}

// Compares the types in the stream with the expected ones, following `order` because the file may
// list its members differently.
void SaveFileDecoder::ReadMemberTypes(const std::array<int, kMemberCount>& order) {
  std::array<uint8_t, kMemberCount> binaryTypes{};
  for (int position = 0; position < kMemberCount; ++position) {
    // The binary types stand together ahead of the additional information, so they are collected
    // first and matched up in the second loop.
    binaryTypes[position] = in_.Byte("a member type");
  }
  const auto& members = ExpectedMembers();
  for (int position = 0; position < kMemberCount && !in_.Failed(); ++position) {
    MemberType found{binaryTypes[position], 0, {}};
    std::string_view className;
    switch (found.binaryType) {
      case nrbf::binary::kPrimitive:
      case nrbf::binary::kPrimitiveArray:
        found.primitive = in_.Byte("a member's primitive type");
        break;
      case nrbf::binary::kSystemClass:
        className = in_.StringView("a member's class name", kMaxClassName);
        break;
      case nrbf::binary::kClass:
        // No expected member has this binary type, so it will be refused below; reading the name
        // lets the reason describe what was found.
        className = in_.StringView("a member's class name", kMaxClassName);
        in_.Int32("a member's library id");
        break;
      default:
        break;
    }
    found.systemClass = className;
    const Expected& member = members[order[position]];
    // The names are string views and compare by content, so a system class must match to the
    // letter.
    if (!in_.Failed() && !(found == member.type)) {
      in_.Fail("member " + Quoted(member.name) + " is stored as " + found.Describe() + ", not as " +
               member.type.Describe());
    }
  }
}

// Values come in the stream's order but are stored under the member's own index, so later steps
// need not know how the file was ordered.
void SaveFileDecoder::ReadMemberValues(const std::array<int, kMemberCount>& order) {
  const auto& members = ExpectedMembers();
  for (int position = 0; position < kMemberCount && !in_.Failed(); ++position) {
    const Expected& member = members[order[position]];
    Value& value = values_[order[position]];
    value.present = true;
    // Primitives are stored bare, whereas strings and arrays begin with a record type byte.
    if (member.type.binaryType == nrbf::binary::kPrimitive) {
      ReadPrimitiveValue(member, value);
    } else {
      ReadRecordValue(member, value);
    }
  }
}

void SaveFileDecoder::ReadPrimitiveValue(const Expected& member, Value& value) {
  NrbfReader::What what("the value of ", member.name);
  switch (member.type.primitive) {
    case nrbf::primitive::kBoolean:
      value.bits = in_.Boolean(what) ? 1 : 0;
      return;
    case nrbf::primitive::kInt32:
      // Going through the unsigned type leaves the upper half zero: -1 is kept as
      // 0x00000000FFFFFFFF, and Assign takes the low 32 bits back to -1.
      value.bits = static_cast<uint32_t>(in_.Int32(what));
      return;
    case nrbf::primitive::kInt64:
      value.bits = static_cast<uint64_t>(in_.Int64(what));
      return;
    // The expected members use four primitive types, so what is left here is a float. Its bits are
    // kept unchanged until Assign copies them back.
    default: {
      float single = in_.Single(what);
      uint32_t bits = 0;
      std::memcpy(&bits, &single, sizeof bits);
      value.bits = bits;
    }
  }
}

// Reads a string or array member, which may be stored in place or as a reference. Both forms end
// up as an object id, so Referenced need not know which one was used.
void SaveFileDecoder::ReadRecordValue(const Expected& member, Value& value) {
  NrbfReader::What what("the value of ", member.name);
  uint8_t type = in_.Byte(what);
  // A library record may stand before any object record.
  while (!in_.Failed() && type == nrbf::record::kLibrary) {
    ReadLibrary();
    type = in_.Byte(what);
  }
  if (in_.Failed()) {
    return;
  }
  switch (type) {
    case nrbf::record::kMemberReference:
      value.objectId = in_.Int32(what);
      return;
    case nrbf::record::kObjectNull:
      // Only noted here; Referenced refuses it with the member's name.
      value.null = true;
      return;
    case nrbf::record::kObjectString:
      value.objectId = ReadString();
      return;
    case nrbf::record::kArraySinglePrimitive:
      value.objectId = ReadArraySinglePrimitive();
      return;
    case nrbf::record::kBinaryArray:
      value.objectId = ReadBinaryArray();
      return;
    default:
      in_.Fail(what.Text() + " is a record of " + RecordName(type) + ", not a string or an array");
  }
}

// Reserves an id for the class object, a string or an array. These share one number space, so a
// repeated id would make references ambiguous. The count is tested first, which bounds the search
// as well as the list.
bool SaveFileDecoder::TakeId(int32_t id) {
  if (ids_.size() >= kMaxObjects) {
    in_.Fail("the stream holds more objects than a GameData has");
    return false;
  }
  if (std::find(ids_.begin(), ids_.end(), id) != ids_.end()) {
    in_.Fail("object id " + std::to_string(id) + " is used twice");
    return false;
  }
  ids_.push_back(id);
  return true;
}

void SaveFileDecoder::Define(int32_t id, Object object) {
  // After a failed read the object may be incomplete, so it is dropped and its id is not taken.
  if (!in_.Failed() && TakeId(id)) {
    object.id = id;
    objects_.push_back(object);
  }
}

// The pointer stays valid only while `objects_` does not grow; it is used after the reading is
// finished.
SaveFileDecoder::Object* SaveFileDecoder::Find(int32_t id) {
  for (Object& object : objects_) {
    if (object.id == id) return &object;
  }
  return nullptr;
}

int32_t SaveFileDecoder::ReadString() {
  int32_t id = in_.Int32("the string id");
  Object text;
  text.isText = true;
  // A view of the input, not a copy; the text is copied out only when it is assigned.
  text.text = in_.StringView("a string", kMaxText);
  Define(id, std::move(text));
  return id;
}

int32_t SaveFileDecoder::ReadArraySinglePrimitive() {
  int32_t id = in_.Int32("the array id");
  int32_t length = in_.Int32("the array length");
  uint8_t primitive = in_.Byte("the array's primitive type");
  Object array;
  array.rank = 1;
  array.lengths[0] = length;
  // The length is passed on unchecked, because ReadArrayValues refuses negative and oversized
  // counts.
  ReadArrayValues(array, primitive, length);
  Define(id, std::move(array));
  return id;
}

int32_t SaveFileDecoder::ReadBinaryArray() {
  int32_t id = in_.Int32("the array id");
  uint8_t shape = in_.Byte("the array shape");
  int32_t rank = in_.Int32("the array rank");
  if (in_.Failed()) {
    return id;
  }
  if (shape == nrbf::array::kJagged || shape == nrbf::array::kJaggedOffset ||
      shape > nrbf::array::kRectangularOffset) {
    in_.Fail("array " + std::to_string(id) + " is not a flat or rectangular array");
    return id;
  }
  // Must come before the loop below, which uses the rank to index the stored lengths.
  if (rank < 1 || rank > 2) {
    in_.Fail("array " + std::to_string(id) + " has " + std::to_string(rank) +
             " dimensions; a GameData's arrays have 1 or 2");
    return id;
  }
  Object array;
  array.rank = rank;
  int64_t count = 1;
  for (int32_t i = 0; i < rank; ++i) {
    int32_t length = in_.Int32("an array length");
    array.lengths[static_cast<size_t>(i)] = length;
    // A negative length makes the count -1 for good; otherwise -2 and -3 would multiply to a
    // plausible 6. Two 32-bit lengths cannot overflow the 64-bit product.
    count = (length < 0 || count < 0) ? -1 : count * length;
  }
  // The offset shapes carry one lower bound per dimension after the lengths. Only 0 is accepted,
  // so entries can be copied by plain position.
  if (shape == nrbf::array::kSingleOffset || shape == nrbf::array::kRectangularOffset) {
    for (int32_t i = 0; i < rank; ++i) {
      if (in_.Int32("an array lower bound") != 0 && !in_.Failed()) {
        in_.Fail("array " + std::to_string(id) + " does not start at index 0");
      }
    }
  }
  uint8_t elementType = in_.Byte("the array's element type");
  if (!in_.Failed() && elementType != nrbf::binary::kPrimitive) {
    in_.Fail("array " + std::to_string(id) + " holds objects, not numbers or flags");
    return id;
  }
  uint8_t primitive = in_.Byte("the array's primitive type");
  ReadArrayValues(array, primitive, count);
  Define(id, std::move(array));
  return id;
}

// Checks the element type and count and then takes a view of the values. The total is only
// compared with the largest array here; ArrayFor later tests the exact shape, once it is known
// which member refers to the array.
void SaveFileDecoder::ReadArrayValues(Object& array, uint8_t primitive, int64_t count) {
  if (in_.Failed()) {
    return;
  }
  if (primitive != nrbf::primitive::kBoolean && primitive != nrbf::primitive::kInt32) {
    in_.Fail("an array holds " + PrimitiveName(primitive) +
             " values; a GameData's arrays hold Boolean or Int32");
    return;
  }
  // Tested before the multiplication, so a negative count is never turned into a huge size.
  if (count < 0 || count > kMaxArrayEntries) {
    in_.Fail("an array of " + std::to_string(count) + " entries is not one a GameData can hold");
    return;
  }
  size_t size = static_cast<size_t>(count) * static_cast<size_t>(PrimitiveSize(primitive));
  std::span<const uint8_t> raw = in_.Bytes(size, "the array's values");
  if (primitive == nrbf::primitive::kBoolean) {
    for (uint8_t flag : raw) {
      // Flags are checked here so that Assign can treat a nonzero byte as true.
      if (flag > 1) {
        in_.Fail("an array of flags holds the byte " + std::to_string(flag));
        return;
      }
    }
  }
  array.primitive = primitive;
  array.raw = raw;
}

// Tests what can only be known once the stream has ended: that a GameData was found, that the
// header's root id names it, and that its members have values.
void SaveFileDecoder::Check() {
  if (in_.Failed()) {
    return;
  }
  if (!sawClass_) {
    in_.Fail("the stream holds no GameData");
    return;
  }
  if (rootId_ != classId_) {
    in_.Fail("the stream's root is object " + std::to_string(rootId_) + ", not the GameData");
    return;
  }
  const auto& members = ExpectedMembers();
  for (int i = 0; i < kMemberCount; ++i) {
    if (!values_[i].present) {
      in_.Fail("member " + Quoted(members[i].name) + " is missing");
      return;
    }
  }
}

// Turns a member's object id into the object and marks it as used. It returns null when there is
// nothing to copy; by then a reason is recorded, so callers simply leave the field alone.
const SaveFileDecoder::Object* SaveFileDecoder::Referenced(const Expected& member,
                                                           const Value& value, bool wantText) {
  if (in_.Failed()) {
    return nullptr;
  }
  if (value.null) {
    in_.Fail("member " + Quoted(member.name) + " is empty (null)");
    return nullptr;
  }
  // Two members may carry the same id; each then copies from the same object.
  Object* found = Find(value.objectId);
  if (found == nullptr) {
    in_.Fail("member " + Quoted(member.name) + " refers to object " +
             std::to_string(value.objectId) + ", which the stream does not hold");
    return nullptr;
  }
  if (found->isText != wantText) {
    in_.Fail("member " + Quoted(member.name) + " refers to " +
             (wantText ? "an array, not a text" : "a text, not an array"));
    return nullptr;
  }
  found->used = true;
  return found;
}

void SaveFileDecoder::Assign(int index, std::string& field) {
  const Object* text = Referenced(ExpectedMembers()[index], values_[index], true);
  if (text == nullptr) {
    return;
  }
  // A text that does not parse as a date is refused, so the field receives only text that LastDate
  // accepts.
  if (!LastDate::Parse(text->text)) {
    in_.Fail("lastDate " + Quoted(text->text) + " is not a saved date");
    return;
  }
  field.assign(text->text);
}

// The scalar overloads record no errors, since their values were checked when read. They do not
// test for an earlier failure either, so they still write after another member has been refused.
void SaveFileDecoder::Assign(int index, float& field) {
  uint32_t bits = static_cast<uint32_t>(values_[index].bits);
  std::memcpy(&field, &bits, sizeof field);
}

void SaveFileDecoder::Assign(int index, int& field) {
  field = static_cast<int32_t>(static_cast<uint32_t>(values_[index].bits));
}

void SaveFileDecoder::Assign(int index, bool& field) {
  field = values_[index].bits != 0;
}

void SaveFileDecoder::Assign(int index, int64_t& field) {
  field = static_cast<int64_t>(values_[index].bits);
}

// Finds the array for a member and checks its element type, rank and lengths. A non-null result
// holds exactly the expected number of entries, which is what lets the Assign overloads index
// `raw` without further checks.
const SaveFileDecoder::Object* SaveFileDecoder::ArrayFor(int index, uint8_t primitive) {
  const Expected& member = ExpectedMembers()[index];
  const Object* array = Referenced(member, values_[index], false);
  if (array == nullptr) {
    return nullptr;
  }
  if (array->primitive != primitive) {
    in_.Fail("member " + Quoted(member.name) + " holds " + PrimitiveName(array->primitive) +
             " values, not " + PrimitiveName(primitive));
    return nullptr;
  }
  int rank = member.columns > 0 ? 2 : 1;
  // The lengths are compared one by one, not as a product: 2 x 6 and 3 x 4 both hold 12 entries
  // but lay them out differently.
  bool fits = array->rank == rank && array->lengths[0] == member.rows &&
              (rank == 1 || array->lengths[1] == member.columns);
  if (!fits) {
    std::string name = Quoted(member.name);
    std::string shape;
    for (size_t i = 0; i < static_cast<size_t>(array->rank); ++i) {
      // Lists the lengths for the reason, so lengths 2 and 6 become "2 x 6".
      shape += (i > 0 ? " x " : "") + std::to_string(array->lengths[i]);
    }
    std::string want = std::to_string(member.rows);
    if (member.columns > 0) {
      want += " x " + std::to_string(member.columns);
    }
    in_.Fail("member " + name + " has " + shape + " entries, not " + want);
    return nullptr;
  }
  return array;
}

template <size_t N>
void SaveFileDecoder::Assign(int index, std::array<bool, N>& field) {
  const Object* array = ArrayFor(index, nrbf::primitive::kBoolean);
  if (array == nullptr) {
    return;
  }
  for (size_t i = 0; i < N; ++i) {
    field[i] = array->raw[i] != 0;
  }
}

namespace {

// Reads the value at `index`, counted in values and not bytes: index 2 covers bytes 8 to 11. The
// caller must make sure those bytes exist.
int Int32At(std::span<const uint8_t> raw, size_t index) {
  uint32_t value = 0;
  for (size_t byte = 0; byte < 4; ++byte) {
    // The byte is widened to unsigned first, so shifting it into the top position cannot overflow
    // a signed int.
    value |= static_cast<uint32_t>(raw[4 * index + byte]) << (8 * byte);
  }
  return static_cast<int32_t>(value);
}

}  // namespace

template <size_t N>
void SaveFileDecoder::Assign(int index, std::array<int, N>& field) {
  const Object* array = ArrayFor(index, nrbf::primitive::kInt32);
  if (array == nullptr) {
    return;
  }
  // N equals the member's expected rows, which ArrayFor has already compared with the array's
  // length.
  for (size_t i = 0; i < N; ++i) {
    field[i] = Int32At(array->raw, i);
  }
}

void SaveFileDecoder::Assign(int index, GameData::WarehouseGrid& field) {
  const Object* array = ArrayFor(index, nrbf::primitive::kInt32);
  if (array == nullptr) {
    return;
  }
  // Runs on across the rows, as the stream stores them one after another: with rows of 5, the
  // first value of the second row is entry 5. ArrayWriter writes the grid in this same order.
  size_t at = 0;
  for (auto& row : field) {
    for (int& value : row) {
      value = Int32At(array->raw, at++);
    }
  }
}

}  // namespace game
