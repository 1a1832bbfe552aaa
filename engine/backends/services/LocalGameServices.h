#pragma once

#include <optional>
#include <string>

#include "engine/backends/services/DeferredGameServices.h"
#include "engine/backends/services/LocalLeaderboard.h"
#include "engine/backends/services/LocalProfile.h"
#include "engine/platform/FileSystem.h"

namespace engine {

// The game-services client of the desktop and the browser, with no account server: a local
// profile in the data directory and its leaderboards beside it, shown in the game's own
// leaderboard view. A new profile signs in silently; once the player has signed out, only the
// sign-in button signs in again. Answers come at the host's next frame.
class LocalGameServices : public DeferredGameServices {
 public:
  struct Settings {
    // The profile's display name becomes this when given.
    std::optional<std::string> displayName;
    // Every sign-in fails with this status (to try the game's answers to each failure).
    std::optional<SignInStatus> failWith;
  };

  LocalGameServices(FileSystem& files, const std::string& directory, Settings settings);

  void Activate() override { MarkActivated(); }
  bool IsSignedIn() const override { return profile_.SignedIn(); }
  void SignOut() override;
  std::string DisplayName() const override;

  const LocalLeaderboard& Leaderboard() const { return leaderboard_; }

 protected:
  SignInStatus AnswerSignIn(SignInMode mode) override;
  bool KeepScore(const std::string& leaderboard, int64_t score) override;
  std::vector<LeaderboardEntry> Entries(const std::string& leaderboard) const override;

 private:
  Settings settings_;
  LocalProfile profile_;
  LocalLeaderboard leaderboard_;
};

}  // namespace engine
