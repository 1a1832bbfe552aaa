/*
 * Grows the output buffer and appends flags, raw bytes and length-prefixed strings to it.
 */
#include "game/state/savefile/NrbfWriter.h"

#include <algorithm>
#include <cstring>

namespace game {

void NrbfWriter::Grow(size_t count) {
  // Doubling keeps many small appends cheap; the sum covers one append larger than that, or an
  // empty buffer.
  bytes_.resize(std::max(2 * bytes_.size(), size_ + count));
}

void NrbfWriter::Booleans(const bool* values, size_t count) {
  uint8_t* at = Extend(count);
  for (size_t i = 0; i < count; ++i)
    at[i] = values[i] ? 1 : 0;
}

void NrbfWriter::Raw(std::span<const uint8_t> bytes) {
  if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
}

void NrbfWriter::String(std::string_view text) {
  uint32_t length = static_cast<uint32_t>(text.size());
  // Low seven bits go first: 300 becomes 0xAC, 0x02.
  while (length >= 0x80) {
    Byte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<uint8_t>(length));
  if (!text.empty()) std::memcpy(Extend(text.size()), text.data(), text.size());
}

}  // namespace game
