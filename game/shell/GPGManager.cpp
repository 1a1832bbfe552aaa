/*
 * Signs the player in when the scene object wakes, switches the log-in and log-out buttons to
 * match, and posts the current room as a score once. A player who is already signed in only gets
 * the buttons switched; otherwise a request goes out and its answer leads through SignedIn to the
 * first post. A stored preference keeps that post from being repeated.
 */
#include "game/shell/GPGManager.h"

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "game/selling/ShoeSpots.h"
#include "game/state/SaveManager.h"
#include "game/shell/ProcessState.h"

namespace game {

namespace {
// Marks that the post of the first sign-in has been made.
const char* const kScorePostedKey = "scoreToLeaderboard";
}  // namespace

bool& GPGManager::finishedSignIn = ProcessState::Current().finishedSignIn;
std::string& GPGManager::leaderboard_highest_room = ProcessState::Current().leaderboardHighestRoom;

void GPGManager::Bind(engine::Binder& binder) {
  binder.OptionalRef("logInBtn", logInBtn);
  binder.OptionalRef("logOutBtn", logOutBtn);
  binder.Ref("loader", loader);
  binder.Value("leaderboard_highest_room", leaderboard_highest_room);
}

void GPGManager::Awake() {
  engine::GameServices& services = *GetEngine().GetPlatform().services;
  services.Activate();
  if (services.IsSignedIn()) {
    ShowSignedIn();
    finishedSignIn = true;
    return;
  }
  AutoLogIn();
}

void GPGManager::OnDestroy() {
  *alive_ = false;
}

void GPGManager::AutoLogIn() {
  // The callback holds its own share of the flag, so it can still read it after this object is
  // destroyed; OnDestroy clears it, and the captured this is then left alone.
  std::shared_ptr<bool> alive = alive_;
  GetEngine().GetPlatform().services->SignIn(
      engine::SignInMode::kPromptOnce, [this, alive](engine::SignInStatus status) {
        if (*alive && status == engine::SignInStatus::kSuccess) SignedIn();
      });
  // Set once the request is made, whatever the answer turns out to be.
  finishedSignIn = true;
  // Before the spots' first setup in this process the loader stays as it is.
  if (ShoeSpots::finishedSetup) loader->SetActive(false);
}

void GPGManager::SignedIn() {
  ShowSignedIn();
  FirstSignInPost();
}

void GPGManager::ShowSignedIn() {
  if (logInBtn) logInBtn->SetActive(false);
  if (logOutBtn) logOutBtn->SetActive(true);
}

void GPGManager::FirstSignInPost() {
  engine::Prefs& prefs = *GetEngine().GetPlatform().prefs;
  if (prefs.HasKey(kScorePostedKey)) return;
  // Written before the post, so a failed post is not made again.
  prefs.SetInt(kScorePostedKey, 1);
  AddScoreToLeaderboardHighestRoom(SaveManager::Instance->roomId);
}

void GPGManager::AddScoreToLeaderboardHighestRoom(int64_t room) {
  // Being static, this has no scene object to ask for the engine, and with no engine running the
  // score is dropped.
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  engine->GetPlatform().services->ReportScore(leaderboard_highest_room, room, [](bool) {});
}

}  // namespace game
