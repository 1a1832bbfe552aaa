/*
 * Binds a robot's nodes and pairs the images of its four looks with the sprites they wear. One
 * table of paths and sprite indices drives both the binding and the size a sprite set must have,
 * so a part added there changes both.
 */
#include "game/views/RobotView.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// One image of a look: its path below the look's node, and the index of its sprite within the set.
struct SkinPart {
  const char* path;
  size_t sprite;
};

// The looks' parts by name, with the sprite of the set each wears.
const std::vector<SkinPart> kSkinParts[4] = {
    {{"body", 0},
     {"arm/upperArm", 3},
     {"arm/elbow/forearm", 1},
     {"arm/elbow/wrist/hand", 2},
     {"arm/elbow/wrist/tool", 4}},
    {{"body", 0},
     {"arm/upperArm", 3},
     {"arm/elbow/forearm", 1},
     {"arm/elbow/wrist/hand", 2},
     {"arm/elbow/wrist/tool", 4}},
    {{"pedestal", 2},
     {"pedestal/waist", 5},
     {"pedestal/waist/torso", 0},
     {"pedestal/waist/torso/armA/upperArm", 3},
     {"pedestal/waist/torso/armA/forearm", 1},
     {"pedestal/waist/torso/armB/upperArm", 4},
     {"pedestal/waist/torso/armB/tool", 6}},
    {{"base", 2},
     {"base/column", 4},
     {"base/column/torso", 0},
     {"base/column/torso/armA/upperArm", 5},
     {"base/column/torso/armA/forearm", 1},
     {"base/column/torso/head", 3},
     {"base/column/torso/armB/upperArm", 6},
     {"base/column/torso/armB/tool", 7}},
};

}  // namespace

RobotView RobotView::Bind(engine::Node& robot) {
  ViewParts::NeedButton(robot, "");
  RobotView view;
  view.root = &robot;
  engine::Node& looks = ViewParts::Need(robot, "looks");
  view.locked = &ViewParts::Need(looks, "locked");
  view.bands = {&ViewParts::Need(looks, "band1"), &ViewParts::Need(looks, "band2"),
                &ViewParts::Need(looks, "band3")};
  view.indicator = &ViewParts::Need(looks, "lvlUpIndicator");
  view.newShoe = &ViewParts::Need(looks, "newShoe");
  view.status = &ViewParts::Need(robot, "status");
  view.ring = &ViewParts::Need(*view.status, "ring");
  view.level = &ViewParts::Need(*view.status, "level");
  ViewParts::NeedLabel(*view.level, "");
  view.drop = &ViewParts::Need(robot, "drop");
  view.unlockPrice = &ViewParts::Need(robot, "unlockPrice");
  view.unlockPriceLabel = &ViewParts::Need(*view.unlockPrice, "price");
  ViewParts::NeedLabel(*view.unlockPriceLabel, "");
  // The order must match the rows of kSkinParts: row 0 is the locked look, rows 1 to 3 the bands.
  engine::Node* lookNodes[4] = {view.locked, view.bands[0], view.bands[1], view.bands[2]};
  for (int look = 0; look < 4; ++look) {
    for (const SkinPart& part : kSkinParts[look]) {
      // Each image is stored beside its sprite index, so dressing a look needs no second search by
      // path.
      view.skinParts[look].push_back(
          {&ViewParts::NeedImage(*lookNodes[look], part.path), part.sprite});
    }
  }
  return view;
}

// A set needs one sprite more than the highest index its looks use: set 1 reaches index 4 and
// gives 5, set 2 gives 7, set 3 gives 8. A set above 3 has no look and gives 0.
size_t RobotView::SpritesOfSet(int set) {
  // Set 1 dresses the locked look and band 1, set 2 band 2, set 3 band 3.
  int firstLook = set == 1 ? 0 : set;
  int lastLook = set == 1 ? 1 : set;
  size_t count = 0;
  for (int look = firstLook; look <= lastLook && look < 4; ++look) {
    for (const SkinPart& part : kSkinParts[look])
      count = std::max(count, part.sprite + 1);
  }
  return count;
}

// Each band starts on a multiple of ten: level 9 still gives bands[0], 10 gives bands[1], and 20
// and above stay on bands[2].
engine::Node* RobotView::Band(int lvl) const {
  return bands[lvl < 10 ? 0 : lvl < 20 ? 1 : 2];
}

}  // namespace game
