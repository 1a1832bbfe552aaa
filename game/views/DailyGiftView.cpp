/*
 * Binds the whole window in one pass, so content that lacks a part fails here and not later, when
 * a day is shown.
 */
#include "game/views/DailyGiftView.h"

#include <string>

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

DailyGiftView DailyGiftView::Bind(engine::Node& window) {
  DailyGiftView view;
  view.root = &window;
  ViewParts::NeedLabel(window, "day");
  view.day = &ViewParts::Need(window, "day");
  ViewParts::NeedLabel(window, "gift");
  view.gift = &ViewParts::Need(window, "gift");
  ViewParts::NeedButton(window, "claim");
  view.claim = &ViewParts::Need(window, "claim");
  ViewParts::NeedLabel(window, "tomorrow");
  view.tomorrow = &ViewParts::Need(window, "tomorrow");
  for (size_t i = 0; i < view.ticks.size(); ++i) {
    // Marks count from 1 in the content and from 0 in the arrays: i = 0 looks up "week/day1/tick"
    // and "week/day1/today".
    const std::string mark = "week/day" + std::to_string(i + 1);
    view.ticks[i] = &ViewParts::Need(window, (mark + "/tick").c_str());
    view.glows[i] = &ViewParts::Need(window, (mark + "/today").c_str());
  }
  // Both are only checked; the view keeps no pointer to them.
  ViewParts::NeedButton(window, "backdrop");
  ViewParts::NeedButton(window, "close");
  return view;
}

}  // namespace game
