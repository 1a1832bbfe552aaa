/*
 * Runs a coroutine from pointer down to pointer up that waits, purchases and waits again, for less
 * time as the hold goes on. One flag is up only while a repeat's purchase runs; the other records
 * that a repeat was tried and outlives the release, so the click that follows can be ignored.
 */
#include "game/views/parts/HoldRepeat.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

// The gaps between repeats, shrinking as the hold goes on; then kFastest for good.
constexpr double kGaps[] = {0.3, 0.25, 0.2, 0.15, 0.1};

}  // namespace

double HoldRepeat::Wait(int step) {
  if (step <= 0) return kFirstRepeat;
  // Step 1 takes gap 0 (0.3 s) and step 5 gap 4 (0.1 s); step 6 is past the table and gets
  // kFastest.
  size_t gap = static_cast<size_t>(step - 1);
  return gap < std::size(kGaps) ? kGaps[gap] : kFastest;
}

void HoldRepeat::Bind(engine::Behaviour& owner, engine::Button& button,
                      std::function<bool()> purchase) {
  owner_ = &owner;
  purchase_ = std::move(purchase);
  // The listeners keep `this`, so this object must stay at its address as long as the button can
  // fire them.
  button.onPointerDown.AddListener([this] {
    Stop();
    repeated_ = false;
    routine_ = owner_->StartRoutine(Repeat());
  });
  button.onPointerUp.AddListener([this] { Stop(); });
}

void HoldRepeat::Stop() {
  if (owner_) owner_->StopRoutine(routine_);
  routine_ = {};
  repeating_ = false;
}

bool HoldRepeat::TapCounts() {
  bool counts = !repeated_;
  repeated_ = false;
  return counts;
}

bool HoldRepeat::ClickDue() {
  if (!repeating_) return true;
  if (held_ - lastClick_ < kClickSpacing) return false;
  lastClick_ = held_;
  return true;
}

engine::Routine HoldRepeat::Repeat() {
  held_ = 0;
  lastClick_ = 0;
  for (int step = 0;; ++step) {
    double wait = Wait(step);
    co_await engine::WaitReal{wait};
    held_ += wait;
    // The first repeat's click always sounds.
    if (!repeated_) lastClick_ = held_ - kClickSpacing;
    repeating_ = true;
    // Set before the purchase, so a hold whose first repeat fails still swallows the release's
    // click.
    repeated_ = true;
    bool bought = purchase_();
    repeating_ = false;
    if (!bought) co_return;
  }
}

}  // namespace game
