#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// Reads the values of a binary object stream from bytes that came from outside.
//
// Nothing is trusted: every read checks what is left first. The first problem is kept as the
// reason and every read after it returns zero or empty, so a parser can read a whole record and
// check `Failed()` once at the end of it.
class NrbfReader {
 public:
  explicit NrbfReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // `what` names the value in the reason given when the bytes run out.
  uint8_t Byte(std::string_view what);
  // Exactly 0 or 1; anything else is refused.
  bool Boolean(std::string_view what);
  int32_t Int32(std::string_view what);
  int64_t Int64(std::string_view what);
  float Single(std::string_view what);
  // A length-prefixed string of at most `maxBytes` bytes.
  std::string String(std::string_view what, size_t maxBytes);
  // A view of the next `count` bytes, checked against what is left before anything is made.
  std::span<const uint8_t> Bytes(size_t count, std::string_view what);

  size_t Offset() const { return offset_; }
  size_t Remaining() const { return bytes_.size() - offset_; }

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // Records a problem found while reading; only the first one counts.
  void Fail(std::string reason);

 private:
  uint64_t LittleEndian(int size, std::string_view what);
  uint32_t LengthPrefix(std::string_view what);

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  std::string error_;
};

}  // namespace game
