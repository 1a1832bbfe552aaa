/*
 * Binds the hourglass, whose own node must carry both a button and an animator, and then the parts
 * below it. The two texts must be labels; the figure need only exist.
 */
#include "game/views/HourglassView.h"

#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

HourglassView HourglassView::Bind(engine::Node& hourglass) {
  HourglassView view;
  view.root = &hourglass;
  // The root's components are tested directly, so the error names the hourglass by its path.
  if (!hourglass.GetButton()) throw engine::ContentError(hourglass.PathName() + " has no button");
  if (!hourglass.GetAnimator())
    throw engine::ContentError(hourglass.PathName() + " has no animator");
  view.figure = &ViewParts::Need(hourglass, "figure");
  ViewParts::NeedLabel(hourglass, "amount");
  view.amount = &ViewParts::Need(hourglass, "amount");
  ViewParts::NeedLabel(hourglass, "timeleft");
  view.timeleft = &ViewParts::Need(hourglass, "timeleft");
  return view;
}

}  // namespace game
