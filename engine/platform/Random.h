#pragma once

namespace engine {

// Whole random numbers from `low` up to but not including `high`.
class Random {
 public:
  virtual ~Random() = default;
  virtual int Range(int low, int high) = 0;
};

}  // namespace engine
