#include "engine/anim/AnimationClip.h"

namespace engine {

float AnimationTrack::Sample(double time) const {
  size_t from = 0;
  return Sample(time, from);
}

float AnimationTrack::Sample(double time, size_t& from) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Keys are in time order, so every key before one that lies before `time` does too.
  size_t i = from >= 1 && from < keys.size() && keys[from - 1].time < time ? from : 1;
  for (; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (time > b.time) continue;
    from = i;
    if (Steps() || b.time <= a.time) return time < b.time ? a.value : b.value;
    double t = (time - a.time) / (b.time - a.time);
    return static_cast<float>(a.value + (b.value - a.value) * t);
  }
  return keys.back().value;
}

}  // namespace engine
