#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// Appends the little-endian values and length-prefixed strings of a binary object stream.
class NrbfWriter {
 public:
  // Room for a record of about `bytes` bytes, so that writing it does not grow the buffer.
  explicit NrbfWriter(size_t bytes = 0) { bytes_.reserve(bytes); }

  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Boolean(bool value) { bytes_.push_back(value ? 1 : 0); }
  void Int32(int32_t value);
  // Many at once, as an array's values are written.
  void Int32s(const int* values, size_t count);
  void Booleans(const bool* values, size_t count);
  void Int64s(const int64_t* values, size_t count);
  void Doubles(const double* values, size_t count);
  void Int64(int64_t value);
  // The float's own bits, so NaN payloads and negative zero survive; the same for a double.
  void Single(float value);
  void Double(double value);
  // The UTF-8 byte count as a 7-bit variable-length number, then the bytes.
  void String(std::string_view text);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  // `size` bytes of the value, lowest first, written as one word.
  void LittleEndian(uint64_t value, size_t size);

  std::vector<uint8_t> bytes_;
};

}  // namespace game
