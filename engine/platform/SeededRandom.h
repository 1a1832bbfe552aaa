#pragma once

#include <cstdint>

#include "engine/platform/Random.h"

namespace engine {

// The game's random numbers: a PCG32 stream with an unbiased range, the same sequence for the
// same seed on every platform.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed);
  int Range(int low, int high) override;
  uint32_t NextUint32();

 private:
  uint64_t state_ = 0;
  uint64_t increment_ = 0;
};

}  // namespace engine
