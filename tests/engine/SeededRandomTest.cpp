/*
 * Checks that a side stream neither disturbs nor repeats the main sequence, and that seed and
 * stream number together decide its draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/SeededRandom.h"

namespace engine {
namespace {

std::vector<int> Draws(Random& random, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    out.push_back(random.Range(0, 1000));
  return out;
}

TEST(SeededRandom, AStreamLeavesTheMainSequenceAsItWas) {
  SeededRandom alone(42);
  SeededRandom shared(42);
  std::unique_ptr<Random> side = shared.Stream(7);
  std::vector<int> before = Draws(shared, 5);
  // Drawn between the two halves of the main sequence, which would no longer join up if the stream
  // shared its state.
  Draws(*side, 50);
  std::vector<int> after = Draws(shared, 5);
  std::vector<int> expected = Draws(alone, 10);
  before.insert(before.end(), after.begin(), after.end());
  EXPECT_EQ(before, expected);
}

TEST(SeededRandom, AStreamIsItsOwnSequenceAndTheSameForTheSameSeed) {
  SeededRandom main(42);
  std::vector<int> first = Draws(*main.Stream(7), 20);
  EXPECT_EQ(first, Draws(*SeededRandom(42).Stream(7), 20));
  EXPECT_NE(first, Draws(*main.Stream(8), 20));
  EXPECT_NE(first, Draws(*SeededRandom(43).Stream(7), 20));
  // Asking for streams has not moved the main generator, so these are its first draws.
  EXPECT_NE(first, Draws(main, 20));
}

}  // namespace
}  // namespace engine
