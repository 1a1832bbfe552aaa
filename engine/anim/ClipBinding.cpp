/*
 * Finds the nodes a clip's tracks drive and keeps them between samples. The constructor gathers
 * the distinct track paths, shortest first, and lets a longer path start from the node of a
 * shorter one. Refresh walks again only the paths whose recorded steps no longer hold, and
 * Animator::Apply calls it before it asks for targets. ShowsAsApplied then tells whether the
 * objects the clip shows or hides still stand as it last set them.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>

#include "engine/platform/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {
  std::vector<const std::string*> texts;
  for (const AnimationTrack& track : clip_->tracks) {
    auto same = [&track](const std::string* text) { return *text == track.path; };
    // The pointers, and the views cut from them below, point into the clip's own strings, which
    // `clip_` keeps alive.
    if (std::none_of(texts.begin(), texts.end(), same)) texts.push_back(&track.path);
  }
  // A path comes after every path it goes on from.
  std::stable_sort(texts.begin(), texts.end(), [](const std::string* a, const std::string* b) {
    return a->size() < b->size();
  });
  for (const std::string* text : texts) {
    Path path;
    path.text = text;
    path.plain = IsPlain(*text);
    path.rest = *text;
    for (size_t i = 0; i < paths_.size() && path.plain && !text->empty(); ++i) {
      const std::string& before = *paths_[i].text;
      if (!paths_[i].plain || before.empty() || before.size() >= text->size()) continue;
      // The slash keeps "ab" from passing as the start of "abc". For "a", "a/b" and "a/b/c", the
      // last path ends with "a/b" as its prefix and "c" as its rest.
      if (text->compare(0, before.size(), before) != 0 || (*text)[before.size()] != '/') continue;
      path.prefix = i;  // the later the longer
      path.rest = std::string_view(*text).substr(before.size() + 1);
    }
    onlyPlainPaths_ = onlyPlainPaths_ && path.plain;
    path.firstStep = steps_.size();
    // One slot for each name in the rest: "b/c" holds one slash and takes two.
    if (path.plain && !path.rest.empty())
      path.stepSlots = 1 + static_cast<size_t>(std::count(path.rest.begin(), path.rest.end(), '/'));
    steps_.resize(steps_.size() + path.stepSlots);
    paths_.push_back(path);
  }
  for (const AnimationTrack& track : clip_->tracks) {
    Track state;
    // Ends without a bounds check, as every track's path was gathered above.
    while (*paths_[state.path].text != track.path)
      ++state.path;
    state.sprites.resize(track.sprites.size());
    if (track.property == AnimProperty::kActive) {
      showOrHideTracks_.push_back(tracks_.size());
      showsOnlyItsOwner_ = showsOnlyItsOwner_ && track.path.empty();
    }
    tracks_.push_back(std::move(state));
  }
}

bool ClipBinding::IsPlain(const std::string& path) {
  size_t begin = 0;
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    // For "a/" the second part is empty while the path is not, so it is not plain; "" alone is.
    std::string_view part(path.data() + begin, end - begin);
    // "", "." and ".." do not step down to a child.
    if (part.empty() ? !path.empty() : part == "." || part == "..") return false;
    begin = end + 1;
  }
  return true;
}

bool ClipBinding::StepsHold(const Path& path) const {
  for (size_t i = path.firstStep; i < path.firstStep + path.stepCount; ++i) {
    const Step& step = steps_[i];
    // Comparing by index also fails when a sibling was put in before the node, which costs only
    // another walk.
    if (step.parent->Child(step.index) != step.node) return false;
  }
  return true;
}

bool ClipBinding::ChainHolds(const Path& path) const {
  if (!StepsHold(path)) return false;
  return path.prefix == kFromOwner || ChainHolds(paths_[path.prefix]);
}

void ClipBinding::Walk(Path& path, Node& owner) {
  // Marks the path for this refresh, so that longer paths starting from it are walked again too.
  path.walkedAt = refreshes_;
  path.stepCount = 0;
  if (!path.plain) {
    path.target = owner.Find(*path.text);
    return;
  }
  Node* from = path.prefix == kFromOwner ? &owner : paths_[path.prefix].target;
  path.target = from ? from->Find(path.rest) : nullptr;
  if (!path.target) return;
  size_t count = 0;
  for (Node* at = path.target; at != from; at = at->Parent()) {
    Node* parent = at->Parent();
    // The slot check also keeps the steps from running into those of the next path.
    if (!parent || count == path.stepSlots) {
      // Not below where it set off after all: looked up in full at every use instead.
      path.plain = false;
      path.target = owner.Find(*path.text);
      return;
    }
    steps_[path.firstStep + count++] = {parent, at->SiblingIndex(), at};
  }
  path.stepCount = count;
}

void ClipBinding::Refresh(Node& owner, uint64_t treeChanges) {
  // A clip of the object itself alone has nothing to find again.
  if (walked_ && steps_.empty() && onlyPlainPaths_) return;
  bool rewalk = !walked_ || treeChanges != treeChanges_ || treeChanges == kUnknownTree;
  walked_ = true;
  treeChanges_ = treeChanges;
  ++refreshes_;
  // Shorter paths first: a path whose prefix was walked again is walked again too.
  for (Path& path : paths_) {
    bool prefixWalked = path.prefix != kFromOwner && paths_[path.prefix].walkedAt == refreshes_;
    // `rewalk` is tested before StepsHold, which follows kept node pointers: after a tree change
    // those nodes may be gone.
    if (rewalk || prefixWalked || !path.plain || !path.target || !StepsHold(path)) {
      Walk(path, owner);
    }
  }
}

bool ClipBinding::ShowsAsApplied(uint64_t treeChanges) const {
  if (!walked_ || treeChanges != treeChanges_ || treeChanges == kUnknownTree) return false;
  for (size_t i : showOrHideTracks_) {
    const Path& path = paths_[tracks_[i].path];
    // One that led nowhere or was left is looked up again by a sample.
    if (!path.plain || !path.target || !ChainHolds(path)) return false;
    // The same threshold as ApplyProperty uses: 0.5 counts as shown, 0.4 as hidden.
    if (path.target->ActiveSelf() != (tracks_[i].applied >= 0.5f)) return false;
  }
  return true;
}

const Sprite& ClipBinding::SpriteOf(size_t track, size_t frame, Resources& resources) {
  std::optional<Sprite>& sprite = tracks_[track].sprites[frame];
  // Loaded at first use and then kept, even when the sprite came back empty. The caller keeps
  // `frame` within the track's sprites.
  if (!sprite) sprite = resources.Load(clip_->tracks[track].sprites[frame]);
  return *sprite;
}

}  // namespace engine
