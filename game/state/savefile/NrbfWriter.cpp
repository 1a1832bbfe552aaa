#include "game/state/savefile/NrbfWriter.h"

#include <cstring>

namespace game {

void NrbfWriter::LittleEndian(uint64_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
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
