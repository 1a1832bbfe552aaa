#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/GameServices.h"

namespace engine {

// What the game's own clients share: a request is answered on the main thread at the host's
// next frame, as an account server's answer would come later; a sign-in asked for while one is
// still open is answered "AlreadyInProgress"; every score posted and leaderboard opened is
// remembered for the driver.
class DeferredGameServices : public GameServices {
 public:
  void SignIn(SignInMode mode, std::function<void(SignInStatus)> done) final;
  void ReportScore(const std::string& leaderboard, int64_t score,
                   std::function<void(bool)> done) final;
  void ShowLeaderboard(const std::string& leaderboard) final;
  void SetLeaderboardScreen(LeaderboardScreen* screen) final { screen_ = screen; }

  // Answers the requests made since the last frame, in the order they were made.
  void DeliverPending() {
    // Called every frame; almost every frame has nothing to answer.
    if (!signIns_.empty() || !reports_.empty()) DeliverNow();
  }
  // Forgets the requests not yet answered (the app that made them is gone).
  void DropPending();
  bool Activated() const { return activated_; }
  // Sign-ins asked for since the client was made.
  int SignInRequests() const { return signInRequests_; }
  // Scores posted since the last call.
  std::vector<int64_t> TakeScores();
  // Leaderboards opened since the last call.
  std::vector<std::string> TakeLeaderboardViews();

 protected:
  void MarkActivated() { activated_ = true; }
  // The answer to a sign-in, worked out when it is delivered.
  virtual SignInStatus AnswerSignIn(SignInMode mode) = 0;
  // Keeps a posted score; true when it counted for a signed-in player.
  virtual bool KeepScore(const std::string& leaderboard, int64_t score) = 0;
  // The rows the in-game view shows.
  virtual std::vector<LeaderboardEntry> Entries(const std::string& leaderboard) const = 0;

 private:
  void DeliverNow();

  struct SignInRequest {
    SignInMode mode;
    std::function<void(SignInStatus)> done;
  };
  struct ScoreReport {
    std::string leaderboard;
    int64_t score;
    std::function<void(bool)> done;
  };

  bool activated_ = false;
  int signInRequests_ = 0;
  std::vector<SignInRequest> signIns_;
  std::vector<ScoreReport> reports_;
  std::vector<int64_t> scores_;
  std::vector<std::string> views_;
  LeaderboardScreen* screen_ = nullptr;
};

}  // namespace engine
