#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/math/Geometry.h"
#include "engine/scene/ScreenLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A scene object's content read once: every value parsed, every sprite and clip found, every
// include and template worked out. Objects are built from it without reading JSON, and the
// parts an include shares (a robot's sixty objects) are one blueprint for all its copies.
struct NodeBlueprint {
  struct BehaviourEntry {
    std::string type;
    int order = 0;
    nlohmann::json fields;
  };
  // A trigger area's or a mover's size; a side the content leaves out is the object's.
  struct Area {
    std::optional<float> w;
    std::optional<float> h;
  };
  struct Scroll {
    ScrollDirection direction = ScrollDirection::kVertical;
    float spacing = 0;
    float padding = 0;
    int columns = 1;
  };
  struct AnimatorParts {
    std::string defaultClip;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::map<std::string, std::string> rateParameters;
    std::vector<Animator::BoolState> boolStates;
    bool unscaledTime = false;
  };
  // A button's look while it is not interactable; labels by their path below the button.
  struct DisabledLook {
    std::optional<Sprite> sprite;
    std::optional<Color> tint;
    std::vector<std::pair<std::string, Color>> labels;
  };

  std::string name;
  std::string tag;
  bool active = true;
  Vec2 position;
  Vec2 size{100, 100};
  std::optional<Vec2> scale;
  float rotation = 0;
  // The screen's edge the object keeps to on a tall screen (ScreenLayout).
  ScreenAnchor anchor = ScreenAnchor::kNone;
  std::shared_ptr<const Image> image;
  std::shared_ptr<const Label> label;
  std::optional<bool> button;  // its interactable flag as built
  std::shared_ptr<const DisabledLook> disabled;
  std::optional<Area> trigger;
  std::optional<Area> mover;
  std::optional<Scroll> scroll;
  std::shared_ptr<const AnimatorParts> animator;
  std::vector<BehaviourEntry> behaviours;
  std::shared_ptr<const std::vector<NodeBlueprint>> children;
  // Objects in this subtree, itself included.
  size_t count = 1;
};

}  // namespace engine
