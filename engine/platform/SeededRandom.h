#pragma once

#include <cstdint>

#include "engine/platform/Random.h"

namespace engine {

// The game's random numbers: a PCG32 stream with an unbiased range, the same sequence for the
// same seed on every platform.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : SeededRandom(seed, kMainStream) {}
  SeededRandom(uint64_t seed, uint64_t stream);
  int Range(int low, int high) override;
  std::unique_ptr<Random> Stream(uint64_t stream) const override;
  uint32_t NextUint32();

 private:
  static constexpr uint64_t kMainStream = 0xda3e39cb94b95bdbULL;

  uint64_t seed_ = 0;
  uint64_t state_ = 0;
  uint64_t increment_ = 0;
};

}  // namespace engine
