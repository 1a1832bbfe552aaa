#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

enum class SignInMode { kPromptOnce, kPromptAlways };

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
};

}  // namespace engine
