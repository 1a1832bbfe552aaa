#include "game/state/savefile/NrbfWriter.h"

#include <cstring>

namespace game {

void NrbfWriter::LittleEndian(uint64_t value, size_t size) {
  uint8_t word[8];
  for (size_t i = 0; i < size; ++i)
    word[i] = static_cast<uint8_t>(value >> (8 * i));
  size_t at = bytes_.size();
  bytes_.resize(at + size);
  std::memcpy(bytes_.data() + at, word, size);
}

void NrbfWriter::Int32s(const int* values, size_t count) {
  size_t at = bytes_.size();
  bytes_.resize(at + 4 * count);
  uint8_t* out = bytes_.data() + at;
  for (size_t i = 0; i < count; ++i) {
    uint32_t value = static_cast<uint32_t>(values[i]);
    out[4 * i] = static_cast<uint8_t>(value);
    out[4 * i + 1] = static_cast<uint8_t>(value >> 8);
    out[4 * i + 2] = static_cast<uint8_t>(value >> 16);
    out[4 * i + 3] = static_cast<uint8_t>(value >> 24);
  }
}

void NrbfWriter::Booleans(const bool* values, size_t count) {
  size_t at = bytes_.size();
  bytes_.resize(at + count);
  for (size_t i = 0; i < count; ++i)
    bytes_[at + i] = values[i] ? 1 : 0;
}

void NrbfWriter::Int64s(const int64_t* values, size_t count) {
  for (size_t i = 0; i < count; ++i)
    Int64(values[i]);
}

void NrbfWriter::Doubles(const double* values, size_t count) {
  for (size_t i = 0; i < count; ++i)
    Double(values[i]);
}

void NrbfWriter::Int32(int32_t value) {
  LittleEndian(static_cast<uint32_t>(value), 4);
}

void NrbfWriter::Int64(int64_t value) {
  LittleEndian(static_cast<uint64_t>(value), 8);
}

void NrbfWriter::Single(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  LittleEndian(bits, 4);
}

void NrbfWriter::Double(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  LittleEndian(bits, 8);
}

void NrbfWriter::String(std::string_view text) {
  uint32_t length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace game
