/*
 * Reads numbers and texts from a byte span, moving one offset forward and remembering the first
 * failure. Multi-byte numbers and text contents go through Bytes, which checks the length before
 * it moves the offset. After a failure each read yields zero, false or empty, so a caller can make
 * several reads and then ask Failed() once.
 */
#include "game/state/savefile/NrbfReader.h"

#include <cstring>

namespace game {

std::string NrbfReader::What::Text() const {
  std::string words(text);
  if (quoted) words += "'" + std::string(name) + "'";
  return words;
}

void NrbfReader::Fail(std::string reason) {
  // Later reasons are dropped, so the message names the place where reading first went wrong.
  if (error_.empty()) {
    error_ = std::move(reason);
  }
}

std::span<const uint8_t> NrbfReader::Bytes(size_t count, What what) {
  if (Failed()) {
    return {};
  }
  // Comparing with what is left avoids adding count to the offset, a sum that a huge count could
  // wrap.
  if (count > Remaining()) {
    Fail("the file ends early: " + what.Text() + " needs " + std::to_string(count) +
         " bytes at byte " + std::to_string(offset_) + ", " + std::to_string(Remaining()) +
         " are left");
    return {};
  }
  std::span<const uint8_t> view = bytes_.subspan(offset_, count);
  offset_ += count;
  return view;
}

template <class Unsigned>
Unsigned NrbfReader::LittleEndian(What what) {
  std::span<const uint8_t> view = Bytes(sizeof(Unsigned), what);
  if (view.empty()) return 0;
  Unsigned value = 0;
  for (size_t i = 0; i < sizeof(Unsigned); ++i) {
    // Widening the byte before the shift keeps the high bytes of a 64-bit value; 2C 01 00 00 gives
    // 44 + 256 = 300.
    value |= static_cast<Unsigned>(static_cast<Unsigned>(view[i]) << (8 * i));
  }
  return value;
}

uint8_t NrbfReader::Byte(What what) {
  if (!Failed() && Remaining() > 0) return bytes_[offset_++];
  // Reached just when failed or at the end, so that Bytes records the reason; the result is 0.
  return LittleEndian<uint8_t>(what);
}

bool NrbfReader::Boolean(What what) {
  uint8_t value = Byte(what);
  if (value > 1) {
    Fail(what.Text() + " is the byte " + std::to_string(value) + ", not 0 or 1");
    return false;
  }
  return value == 1;
}

int32_t NrbfReader::Int32(What what) {
  return static_cast<int32_t>(LittleEndian<uint32_t>(what));
}

int64_t NrbfReader::Int64(What what) {
  return static_cast<int64_t>(LittleEndian<uint64_t>(what));
}

float NrbfReader::Single(What what) {
  uint32_t bits = LittleEndian<uint32_t>(what);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

double NrbfReader::Double(What what) {
  uint64_t bits = LittleEndian<uint64_t>(what);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint32_t NrbfReader::LengthPrefix(What what) {
  // At most five bytes of seven bits each; the result must fit a positive 32-bit number.
  uint32_t length = 0;
  for (int i = 0; i < 5; ++i) {
    uint8_t part = Byte(what);
    if (Failed()) {
      return 0;
    }
    // The fifth byte supplies bits 28 to 30, so above 7 it would overflow or ask for a sixth.
    // Shorter example: AC 02 gives 44 + 2 * 128 = 300.
    if (i == 4 && part > 0x07) {
      Fail("the length of " + what.Text() + " is out of range");
      return 0;
    }
    length |= static_cast<uint32_t>(part & 0x7f) << (7 * i);
    if ((part & 0x80) == 0) {
      return length;
    }
  }
  return length;
}

std::string_view NrbfReader::StringView(What what, size_t maxBytes) {
  uint32_t length = LengthPrefix(what);
  if (Failed()) {
    return {};
  }
  if (length > maxBytes) {
    Fail(what.Text() + " is " + std::to_string(length) + " bytes long, more than the " +
         std::to_string(maxBytes) + " it can hold");
    return {};
  }
  std::span<const uint8_t> view = Bytes(length, what);
  // The view points into the input bytes and copies nothing. Empty can mean a zero-length text or
  // a failure; Failed() tells which.
  return {reinterpret_cast<const char*>(view.data()), view.size()};
}

std::string NrbfReader::String(What what, size_t maxBytes) {
  return std::string(StringView(what, maxBytes));
}

}  // namespace game
