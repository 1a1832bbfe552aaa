#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/state/savefile/LittleEndian.h"

namespace game {

// Appends the little-endian values and length-prefixed strings of a binary object stream.
class NrbfWriter {
 public:
  // Room for a record of about `bytes` bytes, so that writing it does not grow the buffer.
  explicit NrbfWriter(size_t bytes = 0) : bytes_(bytes) {}

  void Byte(uint8_t value) { *Extend(1) = value; }
  void Boolean(bool value) { Byte(value ? 1 : 0); }
  void Int32(int32_t value) { StoreLittleEndian(Extend(4), value); }
  void Int64(int64_t value) { StoreLittleEndian(Extend(8), value); }
  // The float's own bits, so NaN payloads and negative zero survive; the same for a double.
  void Single(float value) { StoreLittleEndian(Extend(4), value); }
  void Double(double value) { StoreLittleEndian(Extend(8), value); }
  // Many at once, as an array's values are written.
  void Int32s(const int* values, size_t count) {
    StoreLittleEndian(Extend(4 * count), values, count);
  }
  void Int64s(const int64_t* values, size_t count) {
    StoreLittleEndian(Extend(8 * count), values, count);
  }
  void Doubles(const double* values, size_t count) {
    StoreLittleEndian(Extend(8 * count), values, count);
  }
  void Booleans(const bool* values, size_t count);
  // Bytes as they are.
  void Raw(std::span<const uint8_t> bytes);
  // The UTF-8 byte count as a 7-bit variable-length number, then the bytes.
  void String(std::string_view text);

  std::vector<uint8_t> Take() {
    bytes_.resize(size_);
    size_ = 0;
    return std::move(bytes_);
  }

 private:
  // Room for `count` more bytes, at the end of what is written.
  uint8_t* Extend(size_t count) {
    if (bytes_.size() - size_ < count) Grow(count);
    uint8_t* at = bytes_.data() + size_;
    size_ += count;
    return at;
  }
  void Grow(size_t count);

  // The first `size_` bytes are the stream; the rest is room to write into.
  std::vector<uint8_t> bytes_;
  size_t size_ = 0;
};

}  // namespace game
