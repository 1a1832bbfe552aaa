#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// Appends the little-endian values and length-prefixed strings of a binary object stream.
class NrbfWriter {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Boolean(bool value) { bytes_.push_back(value ? 1 : 0); }
  void Int32(int32_t value);
  void Int64(int64_t value);
  // The float's own bits, so NaN payloads and negative zero survive.
  void Single(float value);
  // The UTF-8 byte count as a 7-bit variable-length number, then the bytes.
  void String(std::string_view text);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void LittleEndian(uint64_t value, int size);

  std::vector<uint8_t> bytes_;
};

}  // namespace game
