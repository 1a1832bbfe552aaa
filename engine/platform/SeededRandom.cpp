/*
 * Steps a 64-bit state by multiply and add, scrambles the old state into each 32-bit draw, and
 * narrows draws to a range.
 */
#include "engine/platform/SeededRandom.h"

namespace engine {

SeededRandom::SeededRandom(uint64_t seed, uint64_t stream) : seed_(seed) {
  // The lowest bit is forced on because the generator reaches its full period only with an odd
  // increment.
  increment_ = (stream << 1u) | 1u;
  state_ = 0;
  NextUint32();
  state_ += seed;
  NextUint32();
}

uint32_t SeededRandom::NextUint32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  // The mask keeps the left shift below 32 when rotation is 0.
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::unique_ptr<Random> SeededRandom::Stream(uint64_t stream) const {
  return std::make_unique<SeededRandom>(seed_, stream);
}

int SeededRandom::Range(int low, int high) {
  if (high <= low) return low;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(high) - low);
  // Rejection keeps every value equally likely.
  uint32_t limit = static_cast<uint32_t>(-span) % span;
  uint32_t draw = NextUint32();
  // For a span of 10 the limit is 6, so draws 0 to 5 are thrown away.
  while (draw < limit)
    draw = NextUint32();
  return static_cast<int>(low + static_cast<int64_t>(draw % span));
}

}  // namespace engine
