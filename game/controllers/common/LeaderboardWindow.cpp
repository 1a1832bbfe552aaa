/*
 * Registers itself with the platform's services as their leaderboard screen, and fills and opens
 * the window when handed a list of entries. Bind finds the list and the empty notice that
 * ShowLeaderboard later uses.
 */
#include "game/controllers/common/LeaderboardWindow.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// Characters of a name a row has room for; a longer one ends in an ellipsis.
constexpr size_t kRowNameCharacters = 18;

// In UTF-8 the later bytes of a character have the form 10xxxxxx. For "é", bytes C3 A9, the first
// counts as a start and the second does not.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string LeaderboardWindow::RowName(const std::string& name) {
  size_t characters = 0;
  for (size_t at = 0; at < name.size(); ++at) {
    if (!StartsCharacter(name[at])) continue;
    // At the 18th character the name is kept if nothing follows it. Otherwise the cut falls before
    // that character, so a name of 19 letters shows 17 and the ellipsis, 18 in all.
    if (++characters == kRowNameCharacters) {
      size_t next = at + 1;
      while (next < name.size() && !StartsCharacter(name[next]))
        ++next;
      return next == name.size() ? name : name.substr(0, at) + "\u2026";
    }
  }
  return name;
}

void LeaderboardWindow::Bind(engine::Binder& binder) {
  binder.Ref("leaderboardView", leaderboardView);
  binder.Template("leaderboardRow", leaderboardRow);
  content_ = &ViewParts::Need(*leaderboardView, "list/leaderboardContent");
  empty_ = &ViewParts::Need(*leaderboardView, "empty");
  // Its backdrop taps through the close control.
  ViewParts::NeedButton(*leaderboardView, "backdrop");
  ViewParts::BindClose(*leaderboardView, [] {});
}

void LeaderboardWindow::Awake() {
  GetEngine().GetPlatform().services->SetLeaderboardScreen(this);
}

void LeaderboardWindow::OnDestroy() {
  // Takes the registration back, so the services hold no pointer to a destroyed window.
  GetEngine().GetPlatform().services->SetLeaderboardScreen(nullptr);
}

void LeaderboardWindow::ShowLeaderboard(const std::vector<engine::LeaderboardEntry>& entries) {
  // The rows of an earlier showing go first; otherwise the new ones would be added below them.
  ViewParts::EmptyList(GetEngine(), *content_);
  int rank = 0;
  for (const engine::LeaderboardEntry& entry : entries) {
    engine::Node& row = GetEngine().Instantiate(*leaderboardRow, *content_);
    // The rank is the place in the list as received, so the entries must arrive best first and
    // equal scores still get different ranks.
    ++rank;
    ViewParts::NeedLabel(row, "rank").text = std::to_string(rank) + ".";
    ViewParts::NeedLabel(row, "player").text = RowName(entry.player);
    ViewParts::NeedLabel(row, "score").text = std::to_string(entry.score);
    ViewParts::Need(row, "you").SetActive(entry.you);
  }
  empty_->SetActive(entries.empty());
  leaderboardView->SetActive(true);
}

}  // namespace game
