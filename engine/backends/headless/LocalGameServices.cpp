/*
 * Queues sign-in and score requests and answers them later from DeliverPending, so no callback
 * runs inside the call that made the request. Scores and leaderboard views are also recorded until
 * a Take call empties them.
 */
#include "engine/backends/headless/LocalGameServices.h"

namespace engine {

LocalGameServices::LocalGameServices(Settings settings)
    : settings_(std::move(settings)), signedIn_(settings_.signedInAtStart) {}

void LocalGameServices::SignIn(SignInMode mode, std::function<void(SignInStatus)> done) {
  // While a sign-in waits, a further one is queued with a wrapper that ignores the delivered
  // status and reports kAlreadyInProgress.
  if (!signIns_.empty()) {
    signIns_.push_back({mode, [done](SignInStatus) { done(SignInStatus::kAlreadyInProgress); }});
    return;
  }
  signIns_.push_back({mode, std::move(done)});
}

void LocalGameServices::ReportScore(const std::string&, int64_t score,
                                    std::function<void(bool)> done) {
  scores_.push_back(score);
  reports_.push_back(std::move(done));
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboard) {
  views_.push_back(leaderboard);
}

void LocalGameServices::DeliverPending() {
  std::vector<SignInRequest> signIns;
  // Swapped out before the callbacks run, so a callback may call SignIn again without disturbing
  // this loop; its request waits for the next delivery.
  signIns.swap(signIns_);
  for (SignInRequest& request : signIns) {
    SignInStatus status =
        request.mode == SignInMode::kPromptOnce ? settings_.silentResult : settings_.promptResult;
    if (status == SignInStatus::kSuccess) signedIn_ = true;
    if (request.done) request.done(status);
  }
  std::vector<std::function<void(bool)>> reports;
  reports.swap(reports_);
  // Reports come after sign-ins, so a score posted alongside a successful sign-in is answered with
  // true.
  for (auto& done : reports) {
    if (done) done(signedIn_);
  }
}

std::vector<int64_t> LocalGameServices::TakeScores() {
  std::vector<int64_t> taken;
  taken.swap(scores_);
  return taken;
}

std::vector<std::string> LocalGameServices::TakeLeaderboardViews() {
  std::vector<std::string> taken;
  taken.swap(views_);
  return taken;
}

}  // namespace engine
