#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

// Plays an object's animations: a default clip that starts whenever the object becomes active,
// and named clips the game plays by name. A float parameter can set a clip's rate ("speed" of
// "ProgressCircle"), and a bool parameter can switch between two clips ("inProduction").
// Poses are functions of time since the clip began, on the game clock unless `unscaledTime`.
class Animator {
 public:
  struct BoolState {
    std::string parameter;
    std::string whenTrue;
    std::string whenFalse;
  };

  std::string defaultClip;
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::map<std::string, std::string> rateParameters;  // clip name -> float parameter
  std::vector<BoolState> boolStates;
  bool unscaledTime = false;

  explicit Animator(Node& owner) : owner_(&owner) {}

  // Plays a clip from its start; a name the object has no clip for is remembered and shows
  // nothing.
  void Play(const std::string& name);
  void PlayDefault();
  // Stops moving and keeps the pose of this moment.
  void Stop();
  void SetFloat(const std::string& name, float value);
  void SetBool(const std::string& name, bool value);
  float GetFloat(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  bool HasParameter(const std::string& name) const;
  bool IsBoolParameter(const std::string& name) const { return bools_.count(name) != 0; }
  // The last clip played: "default" for the default one, empty when none.
  const std::string& LastPlayed() const { return lastPlayed_; }
  bool IsPlaying() const { return playing_; }
  // The clip playing shows or hides objects.
  bool ShowsOrHides() const { return playing_ && current_ && current_->showsOrHides; }

  // An object the playing clip grows or shrinks (a clip that does not loop, whose scale track
  // is largest at its first or its last key: a window opening or closing), with that scale.
  struct ScaleMotion {
    const Node* node;  // compared, never followed: it may have gone since the last sample
    Vec2 peak;         // not a number on an axis the clip does not scale
  };
  // The objects the playing clip scales, as of its last sample, added to `motions`; none
  // once it has ended. A host that draws makes their pictures once at that largest size and
  // scales them while they move, rather than making one at every size of the motion.
  void ScaleMotions(std::vector<ScaleMotion>& motions) const;

  // Engine steps: apply the pose of this moment; restart on activation.
  void Sample();
  // For a host that draws nothing: samples only when that would show or hide an object, that
  // is when the clip has reached a moment at which one of its show or hide keys may change
  // what it sets, or an object it shows or hides is no longer as it set it.
  void SampleShowOrHide();
  // The moment, on the animator's own clock (real seconds when `unscaledTime`, game seconds
  // otherwise), before which SampleShowOrHide has nothing to do: infinity when never, minus
  // infinity when it must look every time. Anything that brings it sooner tells the engine.
  double ShowOrHideDue() const;
  void OnBecameActive();
  void OnBecameInactive() { playing_ = false; }

 private:
  double Now() const;
  double Phase(double now) const { return phaseAtSegment_ + (now - segmentStart_) * rate_; }
  double Rate() const;
  uint64_t TreeChanges() const;
  void Begin(const std::string& clipName, const std::string& shownName);
  void Apply(double clipTime);
  double NextShowOrHide(double phase, double clipTime) const;
  void ShowOrHideDueChanged();

  friend class EngineCore;

  Node* owner_;
  // On the engine's lists of animators playing, and of those showing or hiding objects.
  bool listed_ = false;
  bool listedShowingOrHiding_ = false;
  const AnimationClip* current_ = nullptr;
  // The objects of each clip played so far, found once; the current clip's is `bound_`. Each
  // is held on its own, as applying a pose can start another clip and add one.
  std::vector<std::unique_ptr<ClipBinding>> bindings_;
  ClipBinding* bound_ = nullptr;
  std::string currentName_;
  const std::string* rateParameter_ = nullptr;
  double rate_ = 1;  // the clip's rate, kept as its parameter changes
  // The phase at which SampleShowOrHide samples next.
  double nextShowOrHide_ = 0;
  std::string lastPlayed_;
  bool playing_ = false;
  double segmentStart_ = 0;
  double phaseAtSegment_ = 0;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> bools_;
};

}  // namespace engine
