#pragma once

#include <map>
#include <string>

#include "engine/backends/services/DeferredGameServices.h"

namespace engine {

// A game-services client for tests that answers as the test says. A sign-in is answered, at the
// next frame, with the last answer given: success as "Player" until told otherwise, so the
// silent sign-in at the first start signs "Player" in unless a script says otherwise before its
// first frame. It stands for the device's account, which outlives the app: its signed-in state
// and its answer last through a restart. The scores it keeps live in memory.
class ScriptedGameServices : public DeferredGameServices {
 public:
  struct Answer {
    SignInStatus status = SignInStatus::kSuccess;
    std::string displayName = "Player";  // the name a successful sign-in gives, as it is
  };

  void SetAnswer(Answer answer) { answer_ = std::move(answer); }

  void Activate() override { MarkActivated(); }
  bool IsSignedIn() const override { return signedIn_; }
  void SignOut() override { signedIn_ = false; }
  std::string DisplayName() const override { return signedIn_ ? displayName_ : ""; }

 protected:
  SignInStatus AnswerSignIn(SignInMode mode) override;
  bool KeepScore(const std::string& leaderboard, int64_t score) override;
  std::vector<LeaderboardEntry> Entries(const std::string& leaderboard) const override;

 private:
  Answer answer_;
  bool signedIn_ = false;
  std::string displayName_;
  // Best score by board and name.
  std::map<std::string, std::map<std::string, int64_t>> best_;
};

}  // namespace engine
