/*
 * Turns a game record into base64 text and back. ToText encodes the record with SaveFileCodec and
 * passes the bytes through Base64; FromText goes the other way, checking the length, the base64
 * form and then the codec's answer, and repairs the record before handing it out. The caller's
 * data changes only when all those steps succeed.
 */
#include "game/saving/SaveTransfer.h"

#include <cstdint>
#include <vector>

#include "game/state/savefile/SaveFileCodec.h"

namespace game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A save is a few kilobytes; a pasted text far larger is not one.
constexpr size_t kMaxTextBytes = 128 * 1024;

// The inverse of kAlphabet, so the two must keep the same order: 'a' gives 26, '0' gives 52. Minus
// one marks a foreign character.
int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string SaveTransfer::Base64(const std::string& bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to uint8_t keeps a byte of 0x80 or more from spreading sign bits over the chunk
    // where char is signed. The two bytes 'M', 'a' come out as TWE=.
    uint32_t chunk = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<uint8_t>(bytes[i + 2]);
    text += kAlphabet[(chunk >> 18) & 63];
    text += kAlphabet[(chunk >> 12) & 63];
    text += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
  }
  return text;
}

bool SaveTransfer::FromBase64(std::string_view text, std::string& bytes) {
  bytes.clear();
  uint32_t chunk = 0;
  int bits = 0;
  int padding = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    int value = ValueOf(c);
    // Nothing may follow the padding.
    if (value < 0 || padding > 0) return false;
    // At most 12 unread bits are held at a time; older ones, already written out, may fall off the
    // top of the unsigned chunk.
    chunk = (chunk << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((chunk >> bits) & 0xff);
    }
  }
  // Whole groups of four, padded by at most two, with no stray bits left over.
  int symbols = static_cast<int>(bytes.size() * 8 + static_cast<size_t>(bits)) / 6 + padding;
  // TWE= gives 2 bytes with 2 bits over, so 18 / 6 + 1 = 4 symbols and it passes; TWF= leaves the
  // bits 01 and is refused.
  return padding <= 2 && symbols % 4 == 0 && (chunk & ((1u << bits) - 1)) == 0;
}

std::string SaveTransfer::ToText(const GameData& data) {
  std::vector<uint8_t> bytes = SaveFileCodec::Encode(data);
  return Base64(std::string(bytes.begin(), bytes.end()));
}

bool SaveTransfer::FromText(std::string_view text, GameData& data, std::string& error,
                            std::vector<StatePromises::Fix>& repairs) {
  std::string bytes;
  if (text.size() > kMaxTextBytes) {
    error = "this text is far too long to be a saved game";
    return false;
  }
  if (!FromBase64(text, bytes) || bytes.empty()) {
    error = "this text is not a saved game (it was cut short or changed)";
    return false;
  }
  SaveFileCodec::DecodeResult decoded =
      SaveFileCodec::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (!decoded.ok) {
    error = "the text holds no save the game can read (" + decoded.error + ")";
    return false;
  }
  repairs = StatePromises::Repair(decoded.data);
  data = decoded.data;
  return true;
}

}  // namespace game
