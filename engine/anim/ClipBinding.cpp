#include "engine/anim/ClipBinding.h"

#include "engine/platform/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {
  for (const AnimationTrack& track : clip_->tracks) {
    size_t path = 0;
    while (path < paths_.size() && *paths_[path].text != track.path)
      ++path;
    if (path == paths_.size()) paths_.push_back({&track.path, IsPlain(track.path), {}, nullptr});
    Track state;
    state.path = path;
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
    std::string_view part(path.data() + begin, end - begin);
    // "", "." and ".." do not step down to a child.
    if (part.empty() ? !path.empty() : part == "." || part == "..") return false;
    begin = end + 1;
  }
  return true;
}

bool ClipBinding::Holds(const Path& path) {
  for (const Step& step : path.steps) {
    if (step.parent->Child(step.index) != step.node) return false;
  }
  return true;
}

void ClipBinding::Walk(Path& path, Node& owner) {
  path.steps.clear();
  path.target = owner.Find(*path.text);
  if (!path.target || !path.plain) return;
  for (Node* at = path.target; at != &owner; at = at->Parent()) {
    Node* parent = at->Parent();
    if (!parent) {
      // Not below the owner after all: walked at every use instead.
      path.plain = false;
      path.steps.clear();
      return;
    }
    path.steps.push_back({parent, at->SiblingIndex(), at});
  }
}

void ClipBinding::Refresh(Node& owner, uint64_t treeChanges) {
  bool rewalk = !walked_ || treeChanges != treeChanges_ || treeChanges == kUnknownTree;
  walked_ = true;
  treeChanges_ = treeChanges;
  for (Path& path : paths_) {
    if (rewalk || !path.plain || !path.target || !Holds(path)) Walk(path, owner);
  }
}

bool ClipBinding::ShowsAsApplied(Node& owner, uint64_t treeChanges) {
  if (!walked_ || treeChanges != treeChanges_ || treeChanges == kUnknownTree) return false;
  for (size_t i : showOrHideTracks_) {
    Path& path = paths_[tracks_[i].path];
    if (!path.plain || !path.target || !Holds(path)) Walk(path, owner);
    if (path.target && path.target->ActiveSelf() != (tracks_[i].applied >= 0.5f)) return false;
  }
  return true;
}

const Sprite& ClipBinding::SpriteOf(size_t track, size_t frame, Resources& resources) {
  std::optional<Sprite>& sprite = tracks_[track].sprites[frame];
  if (!sprite) sprite = resources.Load(clip_->tracks[track].sprites[frame]);
  return *sprite;
}

}  // namespace engine
