/*
 * Turns the bytes of a saved game into member values, accepting the different layouts a
 * BinaryFormatter can produce and giving a reason for a refusal. Reading fills two stores that
 * outlast a single stream: a value slot per table row, and a list of the texts and arrays found.
 * Members are tied to those objects only afterwards, when the caller takes each field by its table
 * index, because a reference may come before the object it names. The calls therefore go Read,
 * then Take for every member, then Finish, which refuses objects that no member claimed. Errors
 * gather in the shared reader, and its failed state stops the loops.
 */
#include "game/state/savefile/SaveFileDecoder.h"

#include <algorithm>

#include "game/state/savefile/LastDate.h"
#include "game/state/savefile/Nrbf.h"

namespace game {

namespace {

// One library per code library a record names; names, texts and classes no longer than the
// record's own ever are.
constexpr size_t kMaxLibraries = 8;
constexpr size_t kMaxLibraryName = 4096;
constexpr size_t kMaxClassName = 256;
constexpr size_t kMaxMemberName = 64;

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Serves error messages only. A member reference or a null is named here because it is valid as a
// member's value but refused by ReadTopRecord between records.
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

bool IsText(const GameDataMember& member) {
  return member.type == SavedType::kDateText;
}

}  // namespace

SaveFileDecoder::SaveFileDecoder(std::span<const uint8_t> bytes,
                                 std::span<const GameDataMember> members)
    : in_(bytes), members_(members) {
  // The largest array in the table caps every array read later, before it is known which member it
  // belongs to. A row with no columns counts as one column: 10 rows and 0 columns give 10 entries,
  // 4 rows and 3 columns give 12.
  for (const GameDataMember& member : members) {
    maxArrayEntries_ =
        std::max<int64_t>(maxArrayEntries_, int64_t{member.Rows()} * std::max(1, member.Columns()));
  }
  // One slot per table row, so a row's index serves both `members_` and `values_`.
  values_.resize(members.size());
  objects_.reserve(members.size());
}

// Gives the table's size when no row belongs to the record, so that the range built from it and
// CountOf is empty.
int SaveFileDecoder::FirstOf(SavedRecord record) const {
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].record == record) return static_cast<int>(i);
  }
  return static_cast<int>(members_.size());
}

int SaveFileDecoder::CountOf(SavedRecord record) const {
  return static_cast<int>(
      std::count_if(members_.begin(), members_.end(),
                    [&](const GameDataMember& m) { return m.record == record; }));
}

// Looks only among the rows of the record being read, so a name that belongs to the other record
// counts as unknown in this stream.
int SaveFileDecoder::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].record == stream_.record && members_[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Accepts one stream or two. The second is tried only when the next byte is a header's, and
// whatever is left after that is refused. Success here does not yet mean a valid save: references,
// array shapes and the date are checked by Take, and leftover objects by Finish.
bool SaveFileDecoder::Read() {
  if (in_.Remaining() == 0) {
    in_.Fail("the file is empty");
    return false;
  }
  ReadStream(SavedRecord::kGameData);
  // A second stream after the first one's end holds the members added since.
  if (!in_.Failed() && in_.Remaining() > 0 && in_.Peek() == nrbf::record::kHeader) {
    ReadStream(SavedRecord::kMoreGameData);
  }
  if (!in_.Failed() && in_.Remaining() > 0) {
    in_.Fail(std::to_string(in_.Remaining()) + " bytes follow the end of the stream");
  }
  return !in_.Failed();
}

// Starts with fresh ids, libraries and root for each stream, since both streams number their
// objects independently. `values_` and `objects_` are deliberately kept, because the fields are
// taken only after the last stream has been read.
void SaveFileDecoder::ReadStream(SavedRecord record) {
  stream_ = Stream{};
  stream_.record = record;
  stream_.className = ClassNameOf(record);
  // The object, and its texts and arrays.
  stream_.maxObjects = 1;
  // This count is the limit TakeId enforces: a record with one date and two arrays may define 4
  // objects, the class object included.
  for (const GameDataMember& member : members_) {
    if (member.record == record && (member.IsArray() || IsText(member))) ++stream_.maxObjects;
  }
  stream_.libraries.reserve(kMaxLibraries);
  stream_.ids.reserve(stream_.maxObjects);
  ReadHeader();
  while (!in_.Failed()) {
    uint8_t type = in_.Byte("the next record");
    // A failed read also yields a type byte, namely 0, so the failure has to be tested before the
    // byte is acted on.
    if (in_.Failed() || type == nrbf::record::kMessageEnd) {
      break;
    }
    ReadTopRecord(type);
  }
  CheckStream();
}

void SaveFileDecoder::ReadHeader() {
  uint8_t type = in_.Byte("the stream header");
  if (!in_.Failed() && type != nrbf::record::kHeader) {
    in_.Fail("this is not a saved game: it does not begin with a stream header");
    return;
  }
  stream_.rootId = in_.Int32("the root id");
  // Read only to step over its four bytes; any value is accepted.
  in_.Int32("the header id");
  int32_t major = in_.Int32("the major version");
  int32_t minor = in_.Int32("the minor version");
  if (!in_.Failed() && (major != 1 || minor != 0)) {
    in_.Fail("the stream is version " + std::to_string(major) + "." + std::to_string(minor) +
             ", not 1.0");
  }
}

void SaveFileDecoder::ReadTopRecord(uint8_t type) {
  std::string_view cls = stream_.className;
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
      // This record type borrows the description of an earlier class. It therefore means either a
      // second object of the class or a reference to a description that never came, and neither
      // belongs in a save.
      in_.Fail(stream_.sawClass ? "the stream holds more than one " + std::string(cls)
                                : "the root object refers to a class the stream never describes");
      return;
    case nrbf::record::kSystemClassWithMembers:
    case nrbf::record::kSystemClassWithMembersAndTypes: {
      // The id stands before the name and is read just to reach it. If either read fails, that
      // earlier reason stands and the message below is dropped.
      in_.Int32("the object id");
      std::string name = in_.String("the class name", kMaxClassName);
      in_.Fail("the stream holds a " + Quoted(name) + ", not a " + std::string(cls));
      return;
    }
    default:
      // The type byte has already been consumed, so the record began one byte before the current
      // offset.
      in_.Fail("unexpected record of " + RecordName(type) + " at byte " +
               std::to_string(in_.Offset() - 1));
  }
}

void SaveFileDecoder::ReadLibrary() {
  int32_t id = in_.Int32("the library id");
  // The name is checked for length and then dropped: a save may come from a library of any name,
  // and only the id is needed to check the class record.
  in_.StringView("the library name", kMaxLibraryName);
  if (in_.Failed()) {
    return;
  }
  std::vector<int32_t>& libraries = stream_.libraries;
  if (libraries.size() >= kMaxLibraries) {
    in_.Fail("the stream names more code libraries than a " + std::string(stream_.className) +
             " needs");
  } else if (std::find(libraries.begin(), libraries.end(), id) != libraries.end()) {
    in_.Fail("library id " + std::to_string(id) + " is named twice");
  } else {
    libraries.push_back(id);
  }
}

// Reads the class record in its fixed order: id, name, member count, member names, types if the
// record carries them, library id, values. The `order` list maps each position in the file to a
// table row, so members may be stored in any order.
void SaveFileDecoder::ReadClass(bool withTypes) {
  std::string cls(stream_.className);
  int32_t id = in_.Int32("the object id");
  std::string name = in_.String("the class name", kMaxClassName);
  if (in_.Failed()) {
    return;
  }
  if (name != cls) {
    in_.Fail("the saved object is a " + Quoted(name) + ", not a " + cls);
    return;
  }
  if (stream_.sawClass) {
    in_.Fail("the stream holds more than one " + cls);
    return;
  }
  stream_.sawClass = true;
  stream_.classId = id;
  // The class object draws on the same ids as the texts and arrays, so none of them can reuse its
  // number.
  if (!TakeId(id)) {
    return;
  }
  int32_t count = in_.Int32("the member count");
  // The first record has every one of its members; the second those its writer knew.
  int members = CountOf(stream_.record);
  bool exact = stream_.record == SavedRecord::kGameData;
  // With 5 rows in the table, the first record must list exactly 5 members, while the second may
  // list anything from 0 to 5. The check comes before `order` is sized, so the count in the file
  // cannot ask for a larger list than the table.
  if (!in_.Failed() && (exact ? count != members : count < 0 || count > members)) {
    in_.Fail("the " + cls + " has " + std::to_string(count) + " members, not " +
             (exact ? "" : "0 to ") + std::to_string(members));
    return;
  }
  // Entries not yet filled by ReadMemberNames are 0, a real row index. They are not used, because
  // that method leaves gaps only after a failure and the loops over `order` below test for one
  // first.
  std::vector<int> order(static_cast<size_t>(std::max(0, count)));
  ReadMemberNames(order);
  if (withTypes) {
    ReadMemberTypes(order);
  }
  int32_t library = in_.Int32("the library id");
  const std::vector<int32_t>& libraries = stream_.libraries;
  // The library must have been named earlier in the stream; one that follows the class record is
  // too late.
  if (!in_.Failed() && std::find(libraries.begin(), libraries.end(), library) == libraries.end()) {
    in_.Fail("the " + cls + " refers to library " + std::to_string(library) +
             ", which the stream has not named");
    return;
  }
  ReadMemberValues(order);
}

void SaveFileDecoder::ReadMemberNames(std::vector<int>& order) {
  int first = FirstOf(stream_.record);
  int last = first + CountOf(stream_.record);
  for (size_t position = 0; position < order.size() && !in_.Failed(); ++position) {
    std::string_view name = in_.StringView("a member name", kMaxMemberName);
    if (in_.Failed()) {
      return;
    }
    // BinaryFormatter writes the members in the order they are declared: look there first.
    int guess = first + static_cast<int>(position);
    int index = guess < last && members_[guess].name == name ? guess : IndexOf(name);
    if (index < 0) {
      in_.Fail("member " + Quoted(name) + " is not part of a " + std::string(stream_.className));
    } else if (values_[index].named) {
      in_.Fail("member " + Quoted(name) + " appears twice");
    } else {
      values_[index].named = true;
      order[position] = index;
    }
  }
}

void SaveFileDecoder::ReadMemberTypes(const std::vector<int>& order) {
  std::vector<uint8_t> binaryTypes(order.size());
  // The stream holds the type bytes of all members first and only then their extra details, so the
  // two cannot be read in one pass.
  for (uint8_t& type : binaryTypes) {
    type = in_.Byte("a member type");
  }
  for (size_t position = 0; position < order.size() && !in_.Failed(); ++position) {
    MemberType found{binaryTypes[position], 0, {}};
    std::string_view className;
    // The detail's length depends on the type: one byte for a primitive or primitive array, a name
    // for a system class, a name and a library id for another class, and nothing otherwise.
    // Reading the wrong amount would shift everything after it.
    switch (found.binaryType) {
      case nrbf::binary::kPrimitive:
      case nrbf::binary::kPrimitiveArray:
        found.primitive = in_.Byte("a member's primitive type");
        break;
      case nrbf::binary::kSystemClass:
        className = in_.StringView("a member's class name", kMaxClassName);
        break;
      case nrbf::binary::kClass:
        className = in_.StringView("a member's class name", kMaxClassName);
        in_.Int32("a member's library id");
        break;
      default:
        break;
    }
    found.systemClass = className;
    MemberType expected = MemberTypeOf(members_[order[position]]);
    // The stored type must equal the one the table calls for; no conversion is attempted. This
    // lets ReadMemberValues go by the table's type alone.
    if (!in_.Failed() && !(found == expected)) {
      in_.Fail("member " + Quoted(members_[order[position]].name) + " is stored as " +
               found.Describe() + ", not as " + expected.Describe());
    }
  }
}

void SaveFileDecoder::ReadMemberValues(const std::vector<int>& order) {
  for (size_t position = 0; position < order.size() && !in_.Failed(); ++position) {
    int index = order[position];
    Value& value = values_[index];
    // Only members listed in the file get this mark. Take leaves the field of any other member
    // alone, which is how a member missing from the second record keeps its starting value.
    value.present = true;
    // The table decides how the value is read, not the stream, because a class record without
    // types gives no other clue to the width of a raw value.
    if (MemberTypeOf(members_[index]).binaryType == nrbf::binary::kPrimitive) {
      ReadPrimitiveValue(members_[index], value);
    } else {
      ReadRecordValue(members_[index], value);
    }
  }
}

// Keeps each value as raw bits in one common slot, and the Take overload for the field's type
// turns them back.
void SaveFileDecoder::ReadPrimitiveValue(const GameDataMember& member, Value& value) {
  NrbfReader::What what("the value of ", member.name);
  switch (member.type) {
    case SavedType::kFlag:
      value.bits = in_.Boolean(what) ? 1 : 0;
      return;
    case SavedType::kInt:
      // Going through the unsigned type avoids sign extension: -1 is kept as 0xFFFFFFFF, and Take
      // turns those 32 bits back into -1.
      value.bits = static_cast<uint32_t>(in_.Int32(what));
      return;
    case SavedType::kLong:
      value.bits = static_cast<uint64_t>(in_.Int64(what));
      return;
    case SavedType::kDouble: {
      double number = in_.Double(what);
      std::memcpy(&value.bits, &number, sizeof number);
      return;
    }
    default: {
      float single = in_.Single(what);
      uint32_t bits = 0;
      std::memcpy(&bits, &single, sizeof bits);
      value.bits = bits;
    }
  }
}

// The value may be a reference or the object itself, written in place. Both end up as an object id
// in the slot, so Referenced need not know which it was.
void SaveFileDecoder::ReadRecordValue(const GameDataMember& member, Value& value) {
  NrbfReader::What what("the value of ", member.name);
  uint8_t type = in_.Byte(what);
  // A library record may stand before any object record.
  while (!in_.Failed() && type == nrbf::record::kLibrary) {
    // The loop is bounded, since ReadLibrary fails once `kMaxLibraries` have been named.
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

// Claims an id within the current stream. The limit is tested first, which also keeps the list
// short enough for a plain search.
bool SaveFileDecoder::TakeId(int32_t id) {
  std::vector<int32_t>& ids = stream_.ids;
  if (ids.size() >= stream_.maxObjects) {
    in_.Fail("the stream holds more objects than a " + std::string(stream_.className) + " has");
    return false;
  }
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
    in_.Fail("object id " + std::to_string(id) + " is used twice");
    return false;
  }
  ids.push_back(id);
  return true;
}

void SaveFileDecoder::Define(int32_t id, Object object) {
  if (!in_.Failed() && TakeId(id)) {
    // Both streams may use the same ids, and the game's own files number from 3 in each, so an
    // object is identified by its record and id together.
    object.record = stream_.record;
    object.id = id;
    objects_.push_back(object);
  }
}

SaveFileDecoder::Object* SaveFileDecoder::Find(SavedRecord record, int32_t id) {
  for (Object& object : objects_) {
    if (object.record == record && object.id == id) return &object;
  }
  return nullptr;
}

// Returns the id even when reading failed. Define stores nothing in that case, and callers find
// out from the reader's failed state.
int32_t SaveFileDecoder::ReadString() {
  int32_t id = in_.Int32("the string id");
  Object text;
  text.isText = true;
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
  // A negative length is not tested here; ReadArrayValues refuses it.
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
  // The last test refuses numbers beyond the known shapes; the first two refuse arrays of arrays.
  if (shape == nrbf::array::kJagged || shape == nrbf::array::kJaggedOffset ||
      shape > nrbf::array::kRectangularOffset) {
    in_.Fail("array " + std::to_string(id) + " is not a flat or rectangular array");
    return id;
  }
  if (rank < 1 || rank > 2) {
    in_.Fail("array " + std::to_string(id) + " has " + std::to_string(rank) +
             " dimensions; a saved game's arrays have 1 or 2");
    return id;
  }
  Object array;
  array.rank = rank;
  int64_t count = 1;
  for (int32_t i = 0; i < rank; ++i) {
    int32_t length = in_.Int32("an array length");
    array.lengths[static_cast<size_t>(i)] = length;
    // The -1 sticks once any length is negative; otherwise -2 x -3 would pass as 6 entries. With
    // at most two 32-bit lengths, the product fits in 64 bits.
    count = (length < 0 || count < 0) ? -1 : count * length;
  }
  // Only the offset shapes carry lower bounds. They are accepted when every bound is 0, which
  // describes the same array as the plain shape.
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
  // After a failed read this call returns at once and Define stores nothing, so no further test is
  // needed here.
  ReadArrayValues(array, primitive, count);
  Define(id, std::move(array));
  return id;
}

void SaveFileDecoder::ReadArrayValues(Object& array, uint8_t primitive, int64_t count) {
  if (in_.Failed()) {
    return;
  }
  // A size of 0 marks a primitive type that cannot be loaded into a member.
  int size = PrimitiveSize(primitive);
  if (size == 0) {
    in_.Fail("an array holds " + PrimitiveName(primitive) + " values, which no saved member holds");
    return;
  }
  // This is only a coarse limit, taken from the largest array in the table; ArrayFor later checks
  // the exact shape for the member. It must come before the multiplication and the read below,
  // which rely on a count that is small and not negative.
  if (count < 0 || count > maxArrayEntries_) {
    in_.Fail("an array of " + std::to_string(count) + " entries is not one a " +
             std::string(stream_.className) + " can hold");
    return;
  }
  std::span<const uint8_t> raw =
      in_.Bytes(static_cast<size_t>(count) * static_cast<size_t>(size), "the array's values");
  // Flags follow the same rule as a single flag: a byte of 2 is refused instead of being read as
  // true.
  if (primitive == nrbf::primitive::kBoolean) {
    for (uint8_t flag : raw) {
      if (flag > 1) {
        in_.Fail("an array of flags holds the byte " + std::to_string(flag));
        return;
      }
    }
  }
  array.primitive = primitive;
  // Holds a view of the input, not a copy, so the bytes given to the decoder must stay alive until
  // the arrays have been taken.
  array.raw = raw;
}

// Runs at the end of each stream for rules that no single record can settle, such as whether the
// root named in the header is the class object that was found.
void SaveFileDecoder::CheckStream() {
  if (in_.Failed()) {
    return;
  }
  std::string cls(stream_.className);
  if (!stream_.sawClass) {
    in_.Fail("the stream holds no " + cls);
    return;
  }
  if (stream_.rootId != stream_.classId) {
    in_.Fail("the stream's root is object " + std::to_string(stream_.rootId) + ", not the " + cls);
    return;
  }
  // The second record may lack members, so only the first is checked for completeness.
  if (stream_.record != SavedRecord::kGameData) {
    return;
  }
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].record == SavedRecord::kGameData && !values_[i].present) {
      in_.Fail("member " + Quoted(members_[i].name) + " is missing");
      return;
    }
  }
}

// Finds the object behind a member. A null result has two meanings: without a failure the file
// lacks the member and its field stays as it is, otherwise the reason has been recorded. It needs
// the streams read to the end, as the object may follow its reference.
const SaveFileDecoder::Object* SaveFileDecoder::Referenced(int index, bool wantText) {
  const GameDataMember& member = members_[index];
  const Value& value = values_[index];
  if (in_.Failed() || !value.present) {
    return nullptr;
  }
  if (value.null) {
    in_.Fail("member " + Quoted(member.name) + " is empty (null)");
    return nullptr;
  }
  Object* found = Find(member.record, value.objectId);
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
  // Finish relies on this mark to tell claimed objects from strays.
  found->used = true;
  return found;
}

void SaveFileDecoder::Take(int index, std::string& field) {
  const Object* text = Referenced(index, true);
  if (text == nullptr) {
    return;
  }
  const GameDataMember& member = members_[index];
  // The text is checked before it is copied, so a refused date never reaches the field.
  if (!LastDate::Parse(text->text)) {
    in_.Fail(std::string(member.name) + " " + Quoted(text->text) + " is not a saved date");
    return;
  }
  field.assign(text->text);
}

void SaveFileDecoder::Take(int index, float& field) {
  // The field is left untouched when the file has no such member; the other number and flag
  // overloads do the same.
  if (!values_[index].present) return;
  uint32_t bits = static_cast<uint32_t>(values_[index].bits);
  std::memcpy(&field, &bits, sizeof field);
}

void SaveFileDecoder::Take(int index, double& field) {
  if (!values_[index].present) return;
  std::memcpy(&field, &values_[index].bits, sizeof field);
}

void SaveFileDecoder::Take(int index, int& field) {
  if (!values_[index].present) return;
  field = static_cast<int32_t>(static_cast<uint32_t>(values_[index].bits));
}

void SaveFileDecoder::Take(int index, bool& field) {
  if (!values_[index].present) return;
  field = values_[index].bits != 0;
}

void SaveFileDecoder::Take(int index, int64_t& field) {
  if (!values_[index].present) return;
  field = static_cast<int64_t>(values_[index].bits);
}

// Gives the member's array only if its element type and shape fit the table, so a caller that gets
// one can rely on both.
const SaveFileDecoder::Object* SaveFileDecoder::ArrayFor(int index, uint8_t primitive) {
  const GameDataMember& member = members_[index];
  const Object* array = Referenced(index, false);
  if (array == nullptr) {
    return nullptr;
  }
  if (array->primitive != primitive) {
    in_.Fail("member " + Quoted(member.name) + " holds " + PrimitiveName(array->primitive) +
             " values, not " + PrimitiveName(primitive));
    return nullptr;
  }
  // A column count of 0 in the table marks a one-dimensional member.
  int rank = member.Columns() > 0 ? 2 : 1;
  // An array of the second record may have grown since the file was written: a shorter one is
  // an older build's, its missing end keeps the starting value.
  bool mayBeShorter = member.record == SavedRecord::kMoreGameData && rank == 1;
  // For a one-dimensional member with 5 rows, the second record may store 3 entries but not 6,
  // while the first must store exactly 5. Grids must match exactly in either record.
  bool rowsFit =
      mayBeShorter ? array->lengths[0] <= member.Rows() : array->lengths[0] == member.Rows();
  bool fits =
      array->rank == rank && rowsFit && (rank == 1 || array->lengths[1] == member.Columns());
  if (!fits) {
    std::string shape;
    for (size_t i = 0; i < static_cast<size_t>(array->rank); ++i) {
      shape += (i > 0 ? " x " : "") + std::to_string(array->lengths[i]);
    }
    std::string want = (mayBeShorter ? "up to " : "") + std::to_string(member.Rows());
    if (member.Columns() > 0) {
      want += " x " + std::to_string(member.Columns());
    }
    in_.Fail("member " + Quoted(member.name) + " has " + shape + " entries, not " + want);
    return nullptr;
  }
  return array;
}

// Must come after every member has been taken, since objects not yet claimed would be reported as
// strays. The first record is searched before the second, so its stray is the one reported when
// both have some.
bool SaveFileDecoder::Finish() {
  for (SavedRecord record : {SavedRecord::kGameData, SavedRecord::kMoreGameData}) {
    if (in_.Failed()) break;
    // Named by the lowest id, whatever order they came in.
    const Object* stray = nullptr;
    for (const Object& object : objects_) {
      if (object.record == record && !object.used && (!stray || object.id < stray->id)) {
        stray = &object;
      }
    }
    if (stray) {
      in_.Fail("object " + std::to_string(stray->id) + " is not part of the " +
               std::string(ClassNameOf(record)));
    }
  }
  return !in_.Failed();
}

}  // namespace game
