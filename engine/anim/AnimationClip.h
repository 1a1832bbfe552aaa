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
  // The same value, searching from key `from` onwards while the time has not gone back before
  // it: a clip that plays forwards finds its keys in a step or two. `from` is left at the key
  // found, for the next call.
  float Sample(double time, size_t& from) const;
  // Holds each key until the next rather than sliding between them.
  bool Steps() const {
    return step || property == AnimProperty::kActive || property == AnimProperty::kSprite;
  }
};

// A named clip of content: tracks, a length and whether it loops.
struct AnimationClip {
  std::string name;
  double length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  // The clip shows or hides objects: that is game state, not only a pose.
  bool showsOrHides = false;
  // The moments (in clip time, earliest first, each once) at which a show or hide can change.
  std::vector<double> showOrHideTimes;
};

}  // namespace engine
