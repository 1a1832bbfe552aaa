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

}  // namespace engine
