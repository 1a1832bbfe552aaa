/*
 * Answers sign-ins with the status the test has set and keeps the best scores in nested maps by
 * board and player. A successful sign-in fixes the name under which later scores are kept.
 */
#include "engine/backends/services/ScriptedGameServices.h"

#include <algorithm>

namespace engine {

SignInStatus ScriptedGameServices::AnswerSignIn(SignInMode) {
  // A failing answer changes nothing: a player already signed in stays so.
  if (answer_.status == SignInStatus::kSuccess) {
    signedIn_ = true;
    displayName_ = answer_.displayName;
  }
  return answer_.status;
}

bool ScriptedGameServices::KeepScore(const std::string& leaderboard, int64_t score) {
  if (!signedIn_) return false;
  // The first score goes in as it is, so even a negative one is kept; later ones only raise it: 50
  // then 30 stays 50.
  int64_t& best = best_[leaderboard].try_emplace(displayName_, score).first->second;
  best = std::max(best, score);
  return true;
}

std::vector<LeaderboardEntry> ScriptedGameServices::Entries(const std::string& leaderboard) const {
  std::vector<LeaderboardEntry> entries;
  auto board = best_.find(leaderboard);
  if (board == best_.end()) return entries;
  for (const auto& [player, score] : board->second)
    entries.push_back({player, score, signedIn_ && player == displayName_});
  // The map yields players by name, and the stable sort keeps that order among equal scores.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
  return entries;
}

}  // namespace engine
