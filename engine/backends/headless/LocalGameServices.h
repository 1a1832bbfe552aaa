#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/GameServices.h"

namespace engine {

// A game-services client with no account server: a local profile that signs in when the player
// asks (the silent sign-in finds nobody), remembers the scores posted, and answers on the main
// thread at the host's next frame. Tests set the answers it gives.
class LocalGameServices : public GameServices {
 public:
  struct Settings {
    std::string displayName = "Player";
    bool signedInAtStart = false;
    SignInStatus silentResult = SignInStatus::kUiSignInRequired;
    SignInStatus promptResult = SignInStatus::kSuccess;
  };

  LocalGameServices() : LocalGameServices(Settings{}) {}
  explicit LocalGameServices(Settings settings);

  void Activate() override { activated_ = true; }
  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(SignInMode mode, std::function<void(SignInStatus)> done) override;
  void SignOut() override { signedIn_ = false; }
  std::string DisplayName() const override { return signedIn_ ? settings_.displayName : ""; }
  void ReportScore(const std::string& leaderboard, int64_t score,
                   std::function<void(bool)> done) override;
  void ShowLeaderboard(const std::string& leaderboard) override;

  // Answers the requests made since the last frame.
  void DeliverPending();
  bool Activated() const { return activated_; }
  Settings& Configure() { return settings_; }
  // Scores posted since the last call.
  std::vector<int64_t> TakeScores();
  // Leaderboards opened since the last call.
  std::vector<std::string> TakeLeaderboardViews();

 private:
  struct SignInRequest {
    SignInMode mode;
    std::function<void(SignInStatus)> done;
  };

  Settings settings_;
  bool activated_ = false;
  bool signedIn_ = false;
  std::vector<SignInRequest> signIns_;
  std::vector<std::function<void(bool)>> reports_;
  std::vector<int64_t> scores_;
  std::vector<std::string> views_;
};

}  // namespace engine
