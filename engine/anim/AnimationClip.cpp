#include "engine/anim/AnimationClip.h"

namespace engine {

float AnimationTrack::Sample(double time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (time > b.time) continue;
    if (step || property == AnimProperty::kActive || property == AnimProperty::kSprite ||
        b.time <= a.time) {
      return time < b.time ? a.value : b.value;
    }
    double t = (time - a.time) / (b.time - a.time);
    return static_cast<float>(a.value + (b.value - a.value) * t);
  }
  return keys.back().value;
}

}  // namespace engine
