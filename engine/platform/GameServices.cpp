/*
 * Converts sign-in statuses to names and back. The parser compares against the namer's own output,
 * so one switch holds the spelling for both directions.
 */
#include "engine/platform/GameServices.h"

namespace engine {

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::kSuccess:
      return "Success";
    case SignInStatus::kUiSignInRequired:
      return "UiSignInRequired";
    case SignInStatus::kDeveloperError:
      return "DeveloperError";
    case SignInStatus::kNetworkError:
      return "NetworkError";
    case SignInStatus::kInternalError:
      return "InternalError";
    case SignInStatus::kCanceled:
      return "Canceled";
    case SignInStatus::kAlreadyInProgress:
      return "AlreadyInProgress";
    case SignInStatus::kFailed:
      return "Failed";
    case SignInStatus::kNotAuthenticated:
      return "NotAuthenticated";
  }
  return "Failed";
}

bool ParseSignInStatus(const std::string& name, SignInStatus& status) {
  // Walks the enum by number, so it relies on values running from 0 without gaps and on
  // kNotAuthenticated staying last.
  for (int i = 0; i <= static_cast<int>(SignInStatus::kNotAuthenticated); ++i) {
    auto candidate = static_cast<SignInStatus>(i);
    if (name == SignInStatusName(candidate)) {
      status = candidate;
      return true;
    }
  }
  // The caller's status keeps its old value when no name matches.
  return false;
}

}  // namespace engine
