#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Node;
class Resources;

// The objects one clip drives below one animated object, found by path once and kept while the
// tree still holds them where they were found.
//
// Each step of a path is remembered as the object at a place among its parent's children, so
// checking it compares addresses, never names; a path that goes on from another of the clip's
// paths ("arm/elbow" from "arm") keeps only its own steps. A path is walked again when one of
// its steps no longer holds (an object moved, or one was put before it), and every path is
// walked again after objects were destroyed anywhere, since a destroyed object's memory may
// then hold a new one. A path that led nowhere is walked at every use: an object may appear
// there later. Renaming an object does not count as a change.
class ClipBinding {
 public:
  // What an owner with no engine passes: its tree is walked at every use.
  static constexpr uint64_t kUnknownTree = std::numeric_limits<uint64_t>::max();

  explicit ClipBinding(std::shared_ptr<const AnimationClip> clip);

  const AnimationClip& Clip() const { return *clip_; }
  // Brings every target in line with the tree below `owner`; `treeChanges` is the engine's
  // count of objects destroyed and moved.
  void Refresh(Node& owner, uint64_t treeChanges);
  // The object a track drives (after Refresh), or nothing when its path leads nowhere.
  Node* Target(size_t track) const { return paths_[tracks_[track].path].target; }
  // Where a track's key search goes on from.
  size_t& Cursor(size_t track) { return tracks_[track].cursor; }
  // The sprite of a sprite track's frame, looked up once.
  const Sprite& SpriteOf(size_t track, size_t frame, Resources& resources);
  // A show or hide track's value at the last sample, whether or not it had an object to set.
  void Applied(size_t track, float value) { tracks_[track].applied = value; }
  // Every object the clip shows or hides is still where it was found and as its last sample set
  // it, so sampling at the same clip values again would change no object's active flag. A path
  // that led nowhere may lead somewhere now: that is for a sample to find out.
  bool ShowsAsApplied(uint64_t treeChanges) const;
  // Every show or hide track is of the animated object itself.
  bool ShowsOnlyItsOwner() const { return showsOnlyItsOwner_; }

 private:
  struct Step {
    Node* parent;
    size_t index;
    Node* node;
  };
  struct Track {
    size_t path = 0;
    size_t cursor = 0;
    float applied = 0;
    std::vector<std::optional<Sprite>> sprites;
  };
  static constexpr size_t kFromOwner = std::numeric_limits<size_t>::max();
  struct Path {
    const std::string* text;
    bool plain;  // names and "#N" only: one step per part
    // The longest other path of the clip this one goes on from, and the rest of it.
    size_t prefix = kFromOwner;
    std::string_view rest;
    // Its steps in `steps_`, from the target up to the prefix's target (or the owner): one per
    // part of the rest, none when it leads nowhere.
    size_t firstStep = 0;
    size_t stepSlots = 0;
    size_t stepCount = 0;
    Node* target = nullptr;
    uint64_t walkedAt = 0;  // the Refresh that walked it last
  };

  static bool IsPlain(const std::string& path);
  bool StepsHold(const Path& path) const;
  bool ChainHolds(const Path& path) const;
  void Walk(Path& path, Node& owner);

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Path> paths_;  // each distinct path of the clip once, shorter ones first
  std::vector<Step> steps_;  // side by side, so checking them all reads little memory
  std::vector<Track> tracks_;
  std::vector<size_t> showOrHideTracks_;
  bool showsOnlyItsOwner_ = true;
  bool onlyPlainPaths_ = true;
  uint64_t treeChanges_ = kUnknownTree;
  uint64_t refreshes_ = 0;
  bool walked_ = false;
};

}  // namespace engine
