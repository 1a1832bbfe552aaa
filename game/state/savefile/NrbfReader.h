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
  // What a value is, for the reason given when reading it fails: a text, or a text and a name
  // in quotes ("the value of 'cash'"). The words are put together only when something fails.
  struct What {
    What(const char* text) : text(text) {}
    What(std::string_view text) : text(text) {}
    What(const std::string& text) : text(text) {}
    What(std::string_view text, std::string_view name) : text(text), name(name), quoted(true) {}
    std::string Text() const;

    std::string_view text;
    std::string_view name;
    bool quoted = false;
  };

  explicit NrbfReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t Byte(What what);
  // Exactly 0 or 1; anything else is refused.
  bool Boolean(What what);
  int32_t Int32(What what);
  int64_t Int64(What what);
  float Single(What what);
  double Double(What what);
  // A length-prefixed string of at most `maxBytes` bytes.
  std::string String(What what, size_t maxBytes);
  // The same, as a view of the bytes read (valid as long as they are).
  std::string_view StringView(What what, size_t maxBytes);
  // A view of the next `count` bytes, checked against what is left before anything is made.
  std::span<const uint8_t> Bytes(size_t count, What what);

  size_t Offset() const { return offset_; }
  // The next byte without reading it, or 0 when there is none.
  uint8_t Peek() const { return Remaining() > 0 ? bytes_[offset_] : 0; }
  size_t Remaining() const { return bytes_.size() - offset_; }

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // Records a problem found while reading; only the first one counts.
  void Fail(std::string reason);

 private:
  template <class Unsigned>
  Unsigned LittleEndian(What what);
  uint32_t LengthPrefix(What what);

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
  std::string error_;
};

}  // namespace game
