#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/ClipLibrary.h"
#include "engine/content/ContentError.h"

namespace engine::testing {
namespace {

AnimationTrack Track(AnimProperty property, std::vector<Keyframe> keys) {
  AnimationTrack track;
  track.property = property;
  track.keys = std::move(keys);
  return track;
}

// A search that goes on from the key it found last gives what a search from the first key
// gives, however the times come: forwards, backwards, on keys, on keys that share a time.
TEST(AnimationTrack, ASearchFromTheLastKeyFoundAgreesWithOneFromTheStart) {
  const std::vector<AnimationTrack> tracks = {
      Track(AnimProperty::kX, {{0, 0}, {0.5, 10}, {1, -4}, {2, 8}}),
      Track(AnimProperty::kActive, {{0, 1}, {0.3, 0}, {0.3, 1}, {0.8, 0}, {2, 1}}),
      Track(AnimProperty::kScale, {{0.2, 1}, {0.2, 2}, {0.2, 3}, {1.5, 1}}),
      Track(AnimProperty::kAlpha, {{1, 0.5}}),
  };
  const std::vector<double> times = {
      -1,  0,   0.1,  0.2, 0.25, 0.3, 0.3, 0.31, 0.5,  0.9, 0.4, 0.1, 1.5, 1.6, 2,   2.5,  0,
      0.8, 0.8, 0.79, 1,   1.9,  0.2, 0.2, 0.21, 1.99, 3,   -2,  0.3, 1.2, 0.5, 0.3, 0.31, 0.3};
  for (const AnimationTrack& track : tracks) {
    size_t from = 0;
    for (double time : times) {
      SCOPED_TRACE("time " + std::to_string(time));
      EXPECT_EQ(track.Sample(time, from), track.Sample(time));
    }
  }
}

TEST(ClipLibrary, KeysThatGoBackInTimeAreAContentError) {
  ClipLibrary library;
  auto clips = nlohmann::json::parse(R"({"clips": {"Wobble": {"tracks": [
    {"prop": "x", "keys": [[0, 0], [0.6, 1], [0.4, 2]]}]}}})");
  try {
    library.Add(clips, "clips.json");
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("clip Wobble"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine::testing
