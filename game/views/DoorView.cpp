/*
 * Binds a door and its poster slots, refusing content where the door itself or a poster cannot be
 * pressed.
 */
#include "game/views/DoorView.h"

#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

DoorView DoorView::Bind(engine::Node& door) {
  if (!door.GetButton()) throw engine::ContentError(door.PathName() + " has no button");
  DoorView view;
  view.root = &door;
  view.lock = &ViewParts::Need(door, "lock");
  view.endSign = &ViewParts::Need(door, "endSign");
  view.posters[kQuorvel] = &ViewParts::Need(door, "PosterQuorvel");
  view.posters[kBrannick] = &ViewParts::Need(door, "PosterBrannick");
  view.posters[kRate] = &ViewParts::Need(door, "PosterRate");
  // This runs once the three slots are filled, because it dereferences every entry: a slot left
  // unset above would be a null pointer here.
  for (engine::Node* poster : view.posters) {
    if (!poster->GetButton()) throw engine::ContentError(poster->PathName() + " has no button");
  }
  return view;
}

}  // namespace game
