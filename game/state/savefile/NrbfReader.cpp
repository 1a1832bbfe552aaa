#include "game/state/savefile/NrbfReader.h"

#include <cstring>

namespace game {

void NrbfReader::Fail(std::string reason) {
  if (error_.empty()) {
    error_ = std::move(reason);
  }
}

std::span<const uint8_t> NrbfReader::Bytes(size_t count, std::string_view what) {
  if (Failed()) {
    return {};
  }
  if (count > Remaining()) {
    Fail("the file ends early: " + std::string(what) + " needs " + std::to_string(count) +
         " bytes at byte " + std::to_string(offset_) + ", " + std::to_string(Remaining()) +
         " are left");
    return {};
  }
  std::span<const uint8_t> view = bytes_.subspan(offset_, count);
  offset_ += count;
  return view;
}

uint64_t NrbfReader::LittleEndian(int size, std::string_view what) {
  std::span<const uint8_t> view = Bytes(static_cast<size_t>(size), what);
  uint64_t value = 0;
  for (size_t i = 0; i < view.size(); ++i) {
    value |= static_cast<uint64_t>(view[i]) << (8 * i);
  }
  return value;
}

uint8_t NrbfReader::Byte(std::string_view what) {
  return static_cast<uint8_t>(LittleEndian(1, what));
}

bool NrbfReader::Boolean(std::string_view what) {
  uint8_t value = Byte(what);
  if (value > 1) {
    Fail(std::string(what) + " is the byte " + std::to_string(value) + ", not 0 or 1");
    return false;
  }
  return value == 1;
}

int32_t NrbfReader::Int32(std::string_view what) {
  return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(4, what)));
}

int64_t NrbfReader::Int64(std::string_view what) {
  return static_cast<int64_t>(LittleEndian(8, what));
}

float NrbfReader::Single(std::string_view what) {
  uint32_t bits = static_cast<uint32_t>(LittleEndian(4, what));
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

uint32_t NrbfReader::LengthPrefix(std::string_view what) {
  // At most five bytes of seven bits each; the result must fit a positive 32-bit number.
  uint32_t length = 0;
  for (int i = 0; i < 5; ++i) {
    uint8_t part = Byte(what);
    if (Failed()) {
      return 0;
    }
    if (i == 4 && part > 0x07) {
      Fail("the length of " + std::string(what) + " is out of range");
      return 0;
    }
    length |= static_cast<uint32_t>(part & 0x7f) << (7 * i);
    if ((part & 0x80) == 0) {
      return length;
    }
  }
  return length;
}

std::string NrbfReader::String(std::string_view what, size_t maxBytes) {
  uint32_t length = LengthPrefix(what);
  if (Failed()) {
    return {};
  }
  if (length > maxBytes) {
    Fail(std::string(what) + " is " + std::to_string(length) + " bytes long, more than the " +
         std::to_string(maxBytes) + " it can hold");
    return {};
  }
  std::span<const uint8_t> view = Bytes(length, what);
  return std::string(view.begin(), view.end());
}

}  // namespace game
