/*
 * Queues sign-ins and score reports with their callbacks and answers them later in DeliverNow,
 * through the subclass's AnswerSignIn and KeepScore. Scores and leaderboard views are also logged
 * as they are asked for, so dropping the pending requests leaves those logs alone.
 */
#include "engine/backends/services/DeferredGameServices.h"

namespace engine {

void DeferredGameServices::SignIn(SignInMode mode, std::function<void(SignInStatus)> done) {
  ++signInRequests_;
  signIns_.push_back({mode, std::move(done)});
}

void DeferredGameServices::ReportScore(const std::string& leaderboard, int64_t score,
                                       std::function<void(bool)> done) {
  scores_.push_back(score);
  reports_.push_back({leaderboard, score, std::move(done)});
}

void DeferredGameServices::ShowLeaderboard(const std::string& leaderboard) {
  views_.push_back(leaderboard);
  if (screen_) screen_->ShowLeaderboard(Entries(leaderboard));
}

void DeferredGameServices::DeliverNow() {
  std::vector<SignInRequest> signIns;
  // Swapped out first, since a callback may ask again: a new sign-in waits for the next delivery
  // and doesn't disturb this loop.
  signIns.swap(signIns_);
  bool first = true;
  for (SignInRequest& request : signIns) {
    // Only the first was a real request; the others were turned away while it was open.
    SignInStatus status = first ? AnswerSignIn(request.mode) : SignInStatus::kAlreadyInProgress;
    first = false;
    if (request.done) request.done(status);
  }
  std::vector<ScoreReport> reports;
  // Taken only after the sign-ins are answered, so a score reported from a sign-in's callback is
  // still answered in this pass.
  reports.swap(reports_);
  for (ScoreReport& report : reports) {
    bool kept = KeepScore(report.leaderboard, report.score);
    if (report.done) report.done(kept);
  }
}

void DeferredGameServices::DropPending() {
  signIns_.clear();
  reports_.clear();
}

std::vector<int64_t> DeferredGameServices::TakeScores() {
  std::vector<int64_t> taken;
  taken.swap(scores_);
  return taken;
}

std::vector<std::string> DeferredGameServices::TakeLeaderboardViews() {
  std::vector<std::string> taken;
  taken.swap(views_);
  return taken;
}

}  // namespace engine
