#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/EngineCore.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

uint8_t Channel(float value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value * 255.0f), 0L, 255L));
}

void ApplySprite(Node& node, ClipBinding& binding, size_t track, float value) {
  Image* image = node.GetImage();
  Engine* engine = node.GetEngine();
  if (!image || !engine || !engine->GetPlatform().resources) return;
  long frame = std::lround(value);
  if (frame < 0 || frame >= static_cast<long>(binding.Clip().tracks[track].sprites.size())) return;
  const Sprite& sprite =
      binding.SpriteOf(track, static_cast<size_t>(frame), *engine->GetPlatform().resources);
  if (sprite) image->sprite = sprite;
}

void ApplyProperty(Node& node, AnimProperty property, float value) {
  Vec2 position = node.LocalPosition();
  Vec2 scale = node.Scale();
  Vec2 size = node.Size();
  Image* image = node.GetImage();
  switch (property) {
    case AnimProperty::kX:
      node.SetLocalPosition({value, position.y});
      break;
    case AnimProperty::kY:
      node.SetLocalPosition({position.x, value});
      break;
    case AnimProperty::kScale:
      node.SetScale({value, value});
      break;
    case AnimProperty::kScaleX:
      node.SetScale({value, scale.y});
      break;
    case AnimProperty::kScaleY:
      node.SetScale({scale.x, value});
      break;
    case AnimProperty::kRotation:
      node.SetRotation(value);
      break;
    case AnimProperty::kAlpha:
      if (image) image->color.a = Channel(value);
      break;
    case AnimProperty::kRed:
      if (image) image->color.r = Channel(value);
      break;
    case AnimProperty::kGreen:
      if (image) image->color.g = Channel(value);
      break;
    case AnimProperty::kBlue:
      if (image) image->color.b = Channel(value);
      break;
    case AnimProperty::kFill:
      if (image) image->fillAmount = value;
      break;
    case AnimProperty::kActive:
      node.SetActive(value >= 0.5f);
      break;
    case AnimProperty::kWidth:
      node.SetSize({value, size.y});
      break;
    case AnimProperty::kHeight:
      node.SetSize({size.x, value});
      break;
    case AnimProperty::kLabelAlpha:
      if (Label* label = node.GetLabel()) label->color.a = Channel(value);
      break;
    case AnimProperty::kLabelRed:
      if (Label* label = node.GetLabel()) label->color.r = Channel(value);
      break;
    case AnimProperty::kLabelGreen:
      if (Label* label = node.GetLabel()) label->color.g = Channel(value);
      break;
    case AnimProperty::kLabelBlue:
      if (Label* label = node.GetLabel()) label->color.b = Channel(value);
      break;
    case AnimProperty::kSprite:
      break;
  }
}

}  // namespace

double Animator::Now() const {
  Engine* engine = owner_->GetEngine();
  if (!engine) return 0;
  return unscaledTime ? engine->GetScheduler().RealTime() : engine->GetScheduler().GameTime();
}

double Animator::Rate() const {
  return rateParameter_ ? static_cast<double>(GetFloat(*rateParameter_)) : 1.0;
}

uint64_t Animator::TreeChanges() const {
  Engine* engine = owner_->GetEngine();
  return engine ? EngineCore::Of(*engine).TreeChanges() : ClipBinding::kUnknownTree;
}

void Animator::Play(const std::string& name) {
  Begin(name, name);
}

void Animator::PlayDefault() {
  if (!defaultClip.empty()) Begin(defaultClip, "default");
}

void Animator::Begin(const std::string& clipName, const std::string& shownName) {
  lastPlayed_ = shownName;
  auto it = clips.find(clipName);
  current_ = it == clips.end() ? nullptr : it->second.get();
  bound_ = nullptr;
  for (const auto& binding : bindings_) {
    if (&binding->Clip() == current_) bound_ = binding.get();
  }
  if (current_ && !bound_) {
    bindings_.push_back(std::make_unique<ClipBinding>(it->second));
    bound_ = bindings_.back().get();
  }
  currentName_ = clipName;
  auto rate = rateParameters.find(clipName);
  rateParameter_ = rate == rateParameters.end() ? nullptr : &rate->second;
  rate_ = Rate();
  segmentStart_ = Now();
  phaseAtSegment_ = 0;
  playing_ = current_ != nullptr && owner_->ActiveInHierarchy();
  Engine* engine = owner_->GetEngine();
  // A clip that follows another may be the one that shows or hides.
  if (engine && playing_) EngineCore::Of(*engine).AnimatorStarted(*this);
  if (!current_) return;
  nextShowOrHide_ = NextShowOrHide(0, 0);
  ShowOrHideDueChanged();
  Apply(0);
}

void Animator::Stop() {
  if (playing_) Sample();
  playing_ = false;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (playing_) {
    // Rate changes take effect from now on; the clip keeps the point it has reached.
    phaseAtSegment_ = Phase(Now());
    segmentStart_ = Now();
    // Whether the new rate runs forwards is known at the next sample.
    nextShowOrHide_ = -std::numeric_limits<double>::infinity();
    ShowOrHideDueChanged();
  }
  floats_[name] = value;
  rate_ = Rate();
}

void Animator::SetBool(const std::string& name, bool value) {
  auto it = bools_.find(name);
  bool changed = it == bools_.end() ? value : it->second != value;
  bools_[name] = value;
  if (!changed) return;
  for (const BoolState& state : boolStates) {
    if (state.parameter != name) continue;
    const std::string& clip = value ? state.whenTrue : state.whenFalse;
    if (!clip.empty()) Begin(clip, clip);
  }
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::HasParameter(const std::string& name) const {
  return floats_.count(name) != 0 || bools_.count(name) != 0;
}

void Animator::Sample() {
  if (!playing_ || !current_) return;
  double phase = Phase(Now());
  double length = current_->length;
  // The next moment is worked out before the pose is applied: applying it may start a clip.
  if (current_->loop && length > 0) {
    double clipTime = std::fmod(std::max(phase, 0.0), length);
    nextShowOrHide_ = NextShowOrHide(phase, clipTime);
    ShowOrHideDueChanged();
    Apply(clipTime);
    return;
  }
  double clipTime = std::min(phase, length);
  nextShowOrHide_ = NextShowOrHide(phase, clipTime);
  ShowOrHideDueChanged();
  Apply(clipTime);
  if (phase >= length) playing_ = false;
}

void Animator::SampleShowOrHide() {
  if (!ShowsOrHides()) return;
  // Not before: also a phase that is not a number samples. An object that shows or hides only
  // itself stops the clip when it is hidden, so nothing else can have set it meanwhile.
  if (!(Phase(Now()) < nextShowOrHide_) ||
      (!bound_->ShowsOnlyItsOwner() && !bound_->ShowsAsApplied(TreeChanges()))) {
    Sample();
  }
}

double Animator::ShowOrHideDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (!ShowsOrHides()) return kNever;
  // Objects below may be set by others at any frame.
  if (!bound_->ShowsOnlyItsOwner() || !(nextShowOrHide_ > -kNever)) return -kNever;
  if (rate_ == 0) return phaseAtSegment_ < nextShowOrHide_ ? kNever : -kNever;
  if (!(rate_ > 0) || !(rate_ < kNever)) return -kNever;
  double due = segmentStart_ + (nextShowOrHide_ - phaseAtSegment_) / rate_;
  if (std::isnan(due)) return -kNever;
  // The clock may reach the phase a whisker before this sum says; a look a whisker early costs
  // only a look.
  return due - 1e-9 * (1 + std::fabs(due) + std::fabs(segmentStart_)) * std::max(1.0, 1 / rate_);
}

void Animator::ShowOrHideDueChanged() {
  Engine* engine = owner_->GetEngine();
  if (engine && current_ && current_->showsOrHides)
    EngineCore::Of(*engine).ShowOrHideDueChanged(*this);
}

double Animator::NextShowOrHide(double phase, double clipTime) const {
  constexpr double kAtOnce = -std::numeric_limits<double>::infinity();
  if (!current_->showsOrHides) return kAtOnce;
  // A clip that stands still, runs backwards or has no sensible phase is sampled every time.
  if (!(rate_ >= 0) || !std::isfinite(phase) || phase < 0) return kAtOnce;
  const std::vector<double>& times = current_->showOrHideTimes;
  auto next = std::upper_bound(times.begin(), times.end(), clipTime);
  // Just past a key a step may hold another value than on it.
  if (next != times.begin() && *(next - 1) == clipTime) return phase;
  const double length = current_->length;
  if (!current_->loop || !(length > 0)) {
    // Before its end the phase is the clip time; at the end it stops playing.
    return next == times.end() ? length : std::min(*next, length);
  }
  // The key in this round, or the start of the next round.
  double due = phase - clipTime + (next != times.end() && *next < length ? *next : length);
  // The sum may round to a whisker after the moment the clip time reaches the key; sampling a
  // whisker early only costs a sample.
  return due - 16 * std::numeric_limits<double>::epsilon() * std::max(due, length);
}

void Animator::OnBecameActive() {
  playing_ = false;
  for (const BoolState& state : boolStates) {
    if (GetBool(state.parameter) && !state.whenTrue.empty()) {
      Begin(state.whenTrue, state.whenTrue);
      return;
    }
  }
  PlayDefault();
}

namespace {
// How far past the larger of its ends a grow or shrink may swell and still be drawn from the
// picture at that end.
constexpr float kMostOvershoot = 1.06f;
}  // namespace

void Animator::ScaleMotions(std::vector<ScaleMotion>& motions) const {
  if (!playing_ || !current_ || !bound_) return;
  const std::vector<AnimationTrack>& tracks = current_->tracks;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    bool x = track.property == AnimProperty::kScale || track.property == AnimProperty::kScaleX;
    bool y = track.property == AnimProperty::kScale || track.property == AnimProperty::kScaleY;
    const Node* target = bound_->Target(i);
    if ((!x && !y) || !target || track.keys.empty() || current_->loop) continue;
    float peak = track.keys.front().value;
    for (const Keyframe& key : track.keys)
      peak = std::max(peak, key.value);
    // A grow or a shrink: its picture is made at the larger of its ends (a window's full
    // size, whether it opens or closes), and an overshoot on the way (a sheet that swells a
    // little as it lands) is that picture stretched. A bump well past both ends (a box hit, a
    // dial's pulse) is drawn at its sizes as it goes, like anything else in motion.
    float end = std::max(track.keys.front().value, track.keys.back().value);
    if (!(end > 0) || peak > end * kMostOvershoot) continue;
    peak = end;
    auto same = std::find_if(motions.begin(), motions.end(),
                             [target](const ScaleMotion& m) { return m.node == target; });
    if (same == motions.end()) {
      constexpr float kUndriven = std::numeric_limits<float>::quiet_NaN();
      motions.push_back({target, {kUndriven, kUndriven}});
      same = motions.end() - 1;
    }
    if (x) same->peak.x = peak;
    if (y) same->peak.y = peak;
  }
}

void Animator::Apply(double clipTime) {
  // Held by reference: a pose that shows this object may start another clip here.
  ClipBinding& binding = *bound_;
  binding.Refresh(*owner_, TreeChanges());
  const std::vector<AnimationTrack>& tracks = binding.Clip().tracks;
  for (size_t i = 0; i < tracks.size(); ++i) {
    const AnimationTrack& track = tracks[i];
    Node* target = binding.Target(i);
    bool showsOrHides = track.property == AnimProperty::kActive;
    if (!target && !showsOrHides) continue;
    float value = track.Sample(clipTime, binding.Cursor(i));
    if (showsOrHides) binding.Applied(i, value);
    if (!target) continue;
    if (track.property == AnimProperty::kSprite) {
      ApplySprite(*target, binding, i, value);
    } else {
      ApplyProperty(*target, track.property, value);
    }
  }
}

}  // namespace engine
