#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class SignInStatus {
  kSuccess,
  kUiSignInRequired,
  kDeveloperError,
  kNetworkError,
  kInternalError,
  kCanceled,
  kAlreadyInProgress,
  kFailed,
  kNotAuthenticated,
};

// The status's name as the services client reports it ("Canceled", "NetworkError", ...).
const char* SignInStatusName(SignInStatus status);

// The status named as the services client reports it; false for a name no status has.
bool ParseSignInStatus(const std::string& name, SignInStatus& status);

enum class SignInMode { kPromptOnce, kPromptAlways };

// One row of a leaderboard, best first.
struct LeaderboardEntry {
  std::string player;
  int64_t score = 0;
  bool you = false;  // the signed-in player's own row
};

// Where a client that has no screens of its own (the local one) shows a leaderboard: the game
// hands it an in-game view.
class LeaderboardScreen {
 public:
  virtual ~LeaderboardScreen() = default;
  virtual void ShowLeaderboard(const std::vector<LeaderboardEntry>& entries) = 0;
};

// The game-services account client (leaderboards). Results come back later, on the main thread.
class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void Activate() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(SignInMode mode, std::function<void(SignInStatus)> done) = 0;
  virtual void SignOut() = 0;
  virtual std::string DisplayName() const = 0;
  virtual void ReportScore(const std::string& leaderboard, int64_t score,
                           std::function<void(bool)> done) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
  // The in-game view for a client without its own; null when the scene that held it is gone.
  virtual void SetLeaderboardScreen(LeaderboardScreen* screen) { (void)screen; }
};

}  // namespace engine
