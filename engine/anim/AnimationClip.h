#pragma once

#include <string>
#include <vector>

namespace engine {

// Properties an animation can drive.
enum class AnimProperty {
  kX,
  kY,
  kScale,
  kScaleX,
  kScaleY,
  kRotation,
  kAlpha,
  kRed,
  kGreen,
  kBlue,
  kFill,
  kActive,
  kWidth,
  kHeight,
  kLabelAlpha,
  kLabelRed,
  kLabelGreen,
  kLabelBlue,
  kSprite,  // the image shows sprite number `value` of the track's `sprites`
};

struct Keyframe {
  double time = 0;
  float value = 0;
};

// One property of one object (a path from the animated object, "" for itself) over time.
struct AnimationTrack {
  std::string path;
  AnimProperty property = AnimProperty::kX;
  bool step = false;  // hold each key until the next (on/off properties always step)
  std::vector<Keyframe> keys;
  std::vector<std::string> sprites;  // resource paths, for a sprite track

  float Sample(double time) const;
};

// A named clip of content: tracks, a length and whether it loops.
struct AnimationClip {
  std::string name;
  double length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  // The clip shows or hides objects: that is game state, not only a pose.
  bool showsOrHides = false;
};

}  // namespace engine
