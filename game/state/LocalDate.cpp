/*
 * Packs UTC ticks and a local-time mark into one signed decimal text, and gets the ticks back by
 * masking the mark off.
 */
#include "game/state/LocalDate.h"

#include <charconv>

namespace game {

namespace {
constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
}  // namespace

std::string LocalDate::Text(int64_t utcTicks) {
  uint64_t bits = (static_cast<uint64_t>(utcTicks) & kTicksMask) | kLocalKind;
  return std::to_string(static_cast<int64_t>(bits));
}

std::optional<int64_t> LocalDate::UtcTicks(const std::string& text) {
  int64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // Parsing stops without error at a non-digit, so "12x" is refused only because end falls short
  // of last.
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
}

}  // namespace game
