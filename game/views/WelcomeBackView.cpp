/*
 * Collects the welcome-back window's parts by walking from the window to its sheet, and from there
 * into the skin panel and the double button. Checks and lookups alternate, and either throws on a
 * missing part, so a returned view has every pointer set.
 */
#include "game/views/WelcomeBackView.h"

#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

WelcomeBackView WelcomeBackView::Bind(engine::Node& window) {
  WelcomeBackView view;
  view.root = &window;
  // Everything but the backdrop hangs below the sheet, so it is needed as a starting point though
  // the view does not keep it.
  engine::Node& sheet = ViewParts::Need(window, "sheet");
  view.timeOffline = &ViewParts::Need(sheet, "timeOffline");
  ViewParts::NeedLabel(sheet, "timeOffline");
  ViewParts::NeedLabel(sheet, "cashEarned");
  view.cashEarned = &ViewParts::Need(sheet, "cashEarned");
  view.skinExtra = &ViewParts::Need(sheet, "skinExtra");
  ViewParts::NeedLabel(*view.skinExtra, "idleProductionAmount");
  view.idleProductionAmount = &ViewParts::Need(*view.skinExtra, "idleProductionAmount");
  ViewParts::NeedButton(sheet, "adsBtn");
  view.adsBtn = &ViewParts::Need(sheet, "adsBtn");
  ViewParts::NeedLabel(*view.adsBtn, "extraAdCash");
  view.extraAdCash = &ViewParts::Need(*view.adsBtn, "extraAdCash");
  ViewParts::NeedImage(*view.adsBtn, "adsIcons");
  view.adsIcons = &ViewParts::Need(*view.adsBtn, "adsIcons");
  view.waiting = &ViewParts::Need(*view.adsBtn, "waiting");
  ViewParts::NeedButton(sheet, "continue");
  view.continueBtn = &ViewParts::Need(sheet, "continue");
  ViewParts::NeedButton(window, "backdrop");
  view.backdrop = &ViewParts::Need(window, "backdrop");
  ViewParts::NeedButton(sheet, "close");
  view.close = &ViewParts::Need(sheet, "close");
  return view;
}

}  // namespace game
