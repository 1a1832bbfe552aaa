/*
 * Shows leaderboard entries in a window built from a row template. Bind finds the parts and wires
 * the closing taps, Awake registers this object with the game services as their screen, and
 * ShowLeaderboard refills the list and opens the window. OnDestroy withdraws the registration, so
 * the services do not keep a pointer to a destroyed screen.
 */
#include "game/shell/LeaderboardWindow.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/shell/ViewParts.h"

namespace game {

void LeaderboardWindow::Bind(engine::Binder& binder) {
  binder.Ref("leaderboardView", leaderboardView);
  binder.Template("leaderboardRow", leaderboardRow);
  content_ = &ViewParts::Need(*leaderboardView, "list/leaderboardContent");
  empty_ = &ViewParts::Need(*leaderboardView, "empty");
  ViewParts::BindClose(*leaderboardView, [] {});
  engine::Node& backdrop = ViewParts::Need(*leaderboardView, "backdrop");
  if (!backdrop.GetButton()) throw engine::ContentError(backdrop.PathName() + " has no button");
  engine::Node* window = leaderboardView;
  backdrop.GetButton()->onClick.AddListener([window] { window->SetActive(false); });
}

void LeaderboardWindow::Awake() {
  GetEngine().GetPlatform().services->SetLeaderboardScreen(this);
}

void LeaderboardWindow::OnDestroy() {
  GetEngine().GetPlatform().services->SetLeaderboardScreen(nullptr);
}

void LeaderboardWindow::ShowLeaderboard(const std::vector<engine::LeaderboardEntry>& entries) {
  // Rows of the previous showing go first. The loop takes child 0 each time, so it relies on
  // Destroy detaching the node at once.
  while (content_->ChildCount() > 0)
    GetEngine().Destroy(*content_->Child(0));
  // Without this a list scrolled down earlier would open partway through the new rows.
  if (engine::ScrollList* list = content_->Parent()->GetScrollList()) list->ResetScroll();
  int rank = 0;
  for (const engine::LeaderboardEntry& entry : entries) {
    engine::Node& row = GetEngine().Instantiate(*leaderboardRow, *content_);
    // Rank is just the position in the given order, starting at 1, so two equal scores still get
    // different ranks.
    ++rank;
    ViewParts::NeedLabel(row, "rank").text = std::to_string(rank) + ".";
    ViewParts::NeedLabel(row, "player").text = entry.player;
    ViewParts::NeedLabel(row, "score").text = std::to_string(entry.score);
    ViewParts::Need(row, "you").SetActive(entry.you);
  }
  empty_->SetActive(entries.empty());
  leaderboardView->SetActive(true);
}

}  // namespace game
