/*
 * Counts the time played, marks goals and door savings as reached, queues their banners and fills
 * the goals window. Start builds the savings entry and one entry per row of the goal table, then
 * leaves Watch running to count, mark and refresh once per wait. Changes to the game state go
 * through the save manager's rules, and the views are then filled again from that state. entries_
 * is indexed by goal id, so the ids must run from 0 in table order; the order seen in the window
 * is made by sibling indexes alone.
 */
#include "game/controllers/Goals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/controllers/common/AudioManager.h"
#include "game/controllers/common/SaveManager.h"
#include "game/rules/balance/Tally.h"
#include "game/rules/goals/DoorSteps.h"
#include "game/rules/goals/GoalClaim.h"
#include "game/rules/goals/GoalProgress.h"
#include "game/rules/goals/GoalReached.h"
#include "game/rules/goals/GoalTable.h"
#include "game/rules/progression/DoorTrack.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// Where an entry stands in the window: ready to claim, on the way, claimed.
int Standing(const GoalProgress& progress) {
  if (progress.reached && !progress.claimed) return 0;
  return progress.claimed ? 2 : 1;
}

// Clears the button first, so a claim is wired to one action however often this is called for it.
void OnClick(engine::Node& node, std::function<void()> action) {
  engine::Event& click = ViewParts::NeedButton(node, "").onClick;
  click.RemoveAllListeners();
  click.AddListener(std::move(action));
}

}  // namespace

void Goals::Bind(engine::Binder& binder) {
  binder.Ref("goalsBtn", goalsBtn);
  binder.Ref("goalsWindow", goalsWindow);
  binder.Ref("goalsContent", goalsContent);
  binder.Ref("goalBanner", goalBanner);
  binder.Template("goalEntry", goalEntry);
}

void Goals::Start() {
  saveManager_ = SaveManager::Instance;
  ViewParts::NeedLabel(*goalBanner, "text");
  bannerText_ = &ViewParts::Need(*goalBanner, "text");
  ready_ = &ViewParts::Need(*goalsBtn, "ready");
  ViewParts::NeedLabel(*goalsWindow, "summary");
  summary_ = &ViewParts::Need(*goalsWindow, "summary");
  ViewParts::NeedButton(*goalsWindow, "backdrop");
  ViewParts::BindClose(*goalsWindow, [] {});
  OnClick(*goalsBtn, [this] { ShowGoalsWindow(); });
  // The nodes and the stored views are cleared together; a view left behind would shift the index
  // of every goal after it.
  ViewParts::EmptyList(GetEngine(), *goalsContent);
  entries_.clear();
  engine::Node& savings = GetEngine().Instantiate(*goalEntry, *goalsContent);
  savings.SetName("doorSavings");
  savings_ = GoalEntryView::Bind(savings);
  OnClick(*savings_.claim, [this] { ClaimSavings(); });
  for (const GoalRow& row : GoalTable::Rows()) {
    engine::Node& entry = GetEngine().Instantiate(*goalEntry, *goalsContent);
    entry.SetName("goal" + std::to_string(row.id));
    GoalEntryView view = GoalEntryView::Bind(entry);
    // The id is copied into the listener, which runs long after the loop's row reference has
    // ended.
    const int id = row.id;
    OnClick(*view.claim, [this, id] { Claim(id); });
    entries_.push_back(view);
  }
  goalBanner->SetActive(false);
  ShowReady();
  // The starting values must be set before Watch runs, since CountPlayTime measures from them.
  StartPlayTime();
  StartRoutine(Watch());
}

engine::Routine Goals::Watch() {
  while (true) {
    co_await engine::WaitReal{kWatchSeconds};
    // Counted before the goals are looked at, so Due sees the time played up to this pass.
    CountPlayTime();
    // MarkReached also reorders an open window, so it runs only when a goal is due or the savings
    // have passed the last step marked.
    if (!GoalProgress::Due(*saveManager_).empty() ||
        DoorSteps::Held(*saveManager_) > saveManager_->doorStepReached)
      MarkReached();
    // The open window's bars follow the counts, in place: entries move only when it opens or a
    // goal is reached or claimed, never under the player's finger.
    if (goalsWindow->ActiveSelf()) {
      for (const GoalRow& row : GoalTable::Rows())
        ShowEntry(entries_[static_cast<size_t>(row.id)], row.id);
      ShowSavings();
    }
  }
}

void Goals::CountPlayTime() {
  // Set from elsewhere (the driver's `set`): counted on from there.
  if (saveManager_->timePlayed != playedLast_) StartPlayTime();
  // The engine's real clock runs only while the game is in the foreground: its time since the
  // scene started (or the game came back) is the time played. Held to whole milliseconds, so the
  // frame rate does not change the sum.
  const double since = GetEngine().GetScheduler().RealTime() - playedFrom_;
  // The total is worked out from the fixed starting point each time, so rounding does not pile up
  // over many passes. With 100 seconds before and 12.3456 since, it is 100 + 12.346 = 112.346.
  const double played = playedBefore_ + std::round(since * 1000) / 1000;
  // With less than a new millisecond gained there is nothing to add, and the stored total is never
  // lowered.
  if (played <= saveManager_->timePlayed) return;
  saveManager_->Rules().Run(
      [played](GameState& state) { Tally::Add(state.timePlayed, played - state.timePlayed); });
  // Read back from the state instead of copied from `played`: a tiny difference left by the
  // addition would otherwise look like a change from elsewhere on the next pass.
  playedLast_ = saveManager_->timePlayed;
}

void Goals::OnApplicationPause(bool paused) {
  if (paused) {
    // The time up to the pause is counted now; the return takes a new starting point, so the two
    // stretches are measured separately.
    CountPlayTime();
  } else {
    StartPlayTime();
  }
}

void Goals::StartPlayTime() {
  playedFrom_ = GetEngine().GetScheduler().RealTime();
  playedBefore_ = saveManager_->timePlayed;
  playedLast_ = playedBefore_;
}

void Goals::MarkReached() {
  // The goals are applied before the savings step, although the savings banner is queued ahead of
  // theirs.
  std::vector<int> reached =
      saveManager_->Rules().Run([](GameState& state) { return GoalReached::Apply(state); });
  // A step of savings first: it is what the player is waiting on.
  if (saveManager_->Rules().Run([](GameState& state) { return DoorSteps::Reach(state); }) > 0)
    banners_.push_back(DoorSteps::Text(*saveManager_));
  // Many at once (a save from before the goals, a room move): one banner says how many.
  if (reached.size() > kBannersInTurn) {
    // With the limit of 3, three goals reached together give three banners, while four give the
    // single line "4 goals reached".
    banners_.push_back(std::to_string(reached.size()) + " goals reached: claim them in Goals");
  } else {
    for (int id : reached)
      banners_.push_back(std::string("Goal reached: ") + GoalTable::Find(id)->text);
  }
  // One routine at a time shows banners. If it is already running, it finds the new lines when it
  // tests the queue after its current wait.
  if (!showingBanners_) StartRoutine(Banners());
  ShowReady();
  if (goalsWindow->ActiveSelf()) FillWindow();
}

engine::Routine Goals::Banners() {
  showingBanners_ = true;
  while (!banners_.empty()) {
    ViewParts::SetText(bannerText_, banners_.front());
    banners_.pop_front();
    goalBanner->SetActive(true);
    ViewParts::PlayDefault(goalBanner);
    co_await engine::WaitReal{kBannerSeconds};
  }
  goalBanner->SetActive(false);
  showingBanners_ = false;
}

void Goals::ShowGoalsWindow() {
  // Filled and scrolled back to the start before it is shown, so the player does not see the old
  // order or position.
  FillWindow();
  if (engine::Node* list = goalsContent->Parent()) {
    if (engine::ScrollList* scroll = list->GetScrollList()) scroll->ResetScroll();
  }
  goalsWindow->SetActive(true);
  ViewParts::BringToFront(*goalsWindow);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
}

void Goals::Claim(int goalId) {
  const GoalClaim claim(goalId);
  // A claim that is not ready, or was already made, ends here without a sound or a change.
  if (!claim.Check(*saveManager_)) return;
  saveManager_->Rules().Run([&claim](GameState& state) { return claim.Apply(state); },
                            RuleRunner::Show::kWithBounce);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  ShowReady();
  FillWindow();
}

void Goals::ClaimSavings() {
  if (DoorSteps::Ready(*saveManager_) == 0) return;
  saveManager_->Rules().Run([](GameState& state) { return DoorSteps::Claim(state); },
                            RuleRunner::Show::kWithBounce);
  AudioManager::Instance->PlaySFX(AudioManager::Instance->click, 0.3f);
  ShowReady();
  FillWindow();
}

// Sorts the goals, moves their nodes to match and writes every entry again. Call it after the
// state has changed, since it reads all its values from there.
void Goals::FillWindow() {
  const GameState& state = *saveManager_;
  std::vector<int> order;
  int reached = 0;
  for (const GoalRow& row : GoalTable::Rows()) {
    order.push_back(row.id);
    if (state.goalsReached[static_cast<size_t>(row.id)]) ++reached;
  }
  // Ready to claim first, then what is next, the nearest first (the table's order among
  // equals), then what was claimed.
  std::stable_sort(order.begin(), order.end(), [&state](int a, int b) {
    const GoalProgress first = GoalProgress::Of(state, *GoalTable::Find(a));
    const GoalProgress second = GoalProgress::Of(state, *GoalTable::Find(b));
    if (Standing(first) != Standing(second)) return Standing(first) < Standing(second);
    // Fill decides only between two goals on the way: 0.8 comes before 0.5. For other equal
    // standings the answer is false both ways, which lets the stable sort keep the table's order.
    return Standing(first) == 1 && first.Fill() > second.Fill();
  });
  savings_.root->SetSiblingIndex(0);
  ShowSavings();
  for (size_t place = 0; place < order.size(); ++place) {
    const GoalEntryView& view = entries_[static_cast<size_t>(order[place])];
    // Place 0 goes to sibling 1, because the savings entry holds sibling 0 even while hidden.
    // Setting the places in rising order keeps those already set where they are.
    view.root->SetSiblingIndex(place + 1);
    ShowEntry(view, order[place]);
  }
  ViewParts::SetText(summary_, std::to_string(reached) + " of " +
                                   std::to_string(GoalTable::Rows().size()) + " goals reached");
}

void Goals::ShowEntry(const GoalEntryView& view, int goalId) {
  const GameState& state = *saveManager_;
  const GoalRow& row = *GoalTable::Find(goalId);
  const GoalProgress progress = GoalProgress::Of(state, row);
  ViewParts::SetText(view.text, row.text);
  ViewParts::SetText(view.progress, progress.Text());
  view.bar->GetImage()->fillAmount = progress.Fill();
  ViewParts::SetText(view.reward, GoalClaim::RewardText(state, row));
  const bool ready = progress.reached && !progress.claimed;
  view.claim->GetButton()->interactable = ready;
  // Claimed is tested first, as a claimed goal may still count as reached.
  ViewParts::SetText(view.claimText, progress.claimed ? "Claimed" : ready ? "Claim" : "Not yet");
  view.badge->SetActive(progress.claimed);
}

void Goals::ShowSavings() {
  const GameState& state = *saveManager_;
  const bool shown = DoorTrack::Count(state.roomId) > 0;
  savings_.root->SetActive(shown);
  // A room with no door steps has nothing to show, so the entry stays hidden and its old texts are
  // left alone.
  if (!shown) return;
  ViewParts::SetText(savings_.text, DoorSteps::Text(state));
  ViewParts::SetText(savings_.progress, DoorSteps::ProgressText(state));
  savings_.bar->GetImage()->fillAmount = DoorSteps::Fill(state);
  ViewParts::SetText(savings_.reward, DoorSteps::RewardText(state));
  const bool ready = DoorSteps::Ready(state) > 0;
  // Done means every step of this room is claimed: with 4 steps, 4 claimed is done, while 3
  // claimed and none ready reads "Not yet".
  const bool done = state.doorStepClaimed >= DoorTrack::Count(state.roomId);
  savings_.claim->GetButton()->interactable = ready;
  ViewParts::SetText(savings_.claimText, ready ? "Claim" : done ? "Claimed" : "Not yet");
  savings_.badge->SetActive(done);
}

// Lights the marker on the goals button while anything can be claimed. It reads the stored flags,
// so it must follow each marking or claim.
void Goals::ShowReady() {
  const GameState& state = *saveManager_;
  bool any = DoorSteps::Ready(state) > 0;
  for (const GoalRow& row : GoalTable::Rows()) {
    const size_t at = static_cast<size_t>(row.id);
    any = any || (state.goalsReached[at] && !state.goalsClaimed[at]);
  }
  ready_->SetActive(any);
}

}  // namespace game
