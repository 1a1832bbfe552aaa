/*
 * Answers the deferred requests of its base class from a stored profile and a stored leaderboard.
 * The profile decides who is signed in, and under which name scores are kept and rows are marked
 * as the player's.
 */
#include "engine/backends/services/LocalGameServices.h"

namespace engine {

LocalGameServices::LocalGameServices(FileSystem& files, const std::string& directory,
                                     Settings settings)
    : settings_(std::move(settings)), profile_(files, directory), leaderboard_(files, directory) {
  // Compared first, so an unchanged name does not rewrite the profile at every start.
  if (settings_.displayName && *settings_.displayName != profile_.DisplayName())
    profile_.SetDisplayName(*settings_.displayName);
}

void LocalGameServices::SignOut() {
  // This also sets the profile's signed-out mark, which makes AnswerSignIn refuse the silent
  // sign-in from then on.
  profile_.SetSignedIn(false);
}

std::string LocalGameServices::DisplayName() const {
  return profile_.SignedIn() ? profile_.DisplayName() : "";
}

SignInStatus LocalGameServices::AnswerSignIn(SignInMode mode) {
  // Checked before the profile, so the forced status is given even to a player already signed in.
  if (settings_.failWith) return *settings_.failWith;
  if (profile_.SignedIn()) return SignInStatus::kSuccess;
  // The silent sign-in never brings back a player who chose to sign out.
  if (mode == SignInMode::kPromptOnce && profile_.SignedOut())
    return SignInStatus::kUiSignInRequired;
  // A profile that cannot be stored cannot stay signed in.
  if (!profile_.SetSignedIn(true).ok) return SignInStatus::kInternalError;
  return SignInStatus::kSuccess;
}

bool LocalGameServices::KeepScore(const std::string& leaderboard, int64_t score) {
  if (!profile_.SignedIn()) return false;
  // The result is not passed on: true means a signed-in player posted the score, not that it was a
  // new best.
  leaderboard_.Report(leaderboard, profile_.DisplayName(), score);
  return true;
}

std::vector<LeaderboardEntry> LocalGameServices::Entries(const std::string& leaderboard) const {
  return leaderboard_.Entries(leaderboard, profile_.SignedIn() ? profile_.DisplayName() : "");
}

}  // namespace engine
