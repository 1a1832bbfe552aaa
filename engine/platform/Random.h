#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Whole random numbers from `low` up to but not including `high`.
class Random {
 public:
  virtual ~Random() = default;
  virtual int Range(int low, int high) = 0;
  // A sequence of its own from the same seed, numbered by `stream`: its draws leave this
  // sequence as it was, so a feature drawing there does not change what the others draw.
  virtual std::unique_ptr<Random> Stream(uint64_t stream) const = 0;
};

}  // namespace engine
