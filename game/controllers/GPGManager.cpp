/*
 * Connects the sign-in, sign-out and leaderboard buttons to the platform's game services. Awake
 * either finds a player already signed in or asks for a silent sign-in; a success there or from
 * the button shows the signed-in buttons and makes the first post, which a stored key limits to
 * one. Answers come through callbacks, so each tests the shared alive flag, cleared in OnDestroy,
 * before it touches the controller. The finished flag and the leaderboard identifier live in
 * ProcessState and so outlast the controller.
 */
#include "game/controllers/GPGManager.h"

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/content/ContentError.h"
#include "game/controllers/Handmade.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/common/PopUpPanel.h"
#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/SaveManager.h"
#include "game/views/parts/ViewParts.h"

namespace game {

namespace {

// Marks that the post of the first sign-in has been made.
const char* const kScorePostedKey = "scoreToLeaderboard";
const char* const kFlowerHint = "Tap the flower next to the door to connect to Google Play Games!";

// Adds a listener without removing earlier ones, so it is meant to run once per button, from Bind.
// A node without a button stops the binding with its path in the error.
void OnClick(engine::Node& node, std::function<void()> action) {
  if (!node.GetButton()) throw engine::ContentError(node.PathName() + " has no button");
  node.GetButton()->onClick.AddListener(std::move(action));
}

void Say(engine::Engine& engine, const std::string& line) {
  if (Handmade* workshop = engine.FindBehaviour<Handmade>()) workshop->ShowChatCloud(line);
}

void PopUp(engine::Engine& engine, const std::string& message) {
  if (PopUpPanel* panel = engine.FindBehaviour<PopUpPanel>()) panel->PopUpMsg(message);
}

}  // namespace

// Both references are fixed during static initialisation and keep naming the fields of the object
// that Current() returned then.
bool& GPGManager::finishedSignIn = ProcessState::Current().finishedSignIn;
std::string& GPGManager::leaderboard_highest_room = ProcessState::Current().leaderboardHighestRoom;

void GPGManager::Bind(engine::Binder& binder) {
  binder.Ref("logInBtn", logInBtn);
  binder.Ref("logOutBtn", logOutBtn);
  binder.Ref("leaderboardBtn", leaderboardBtn);
  binder.Ref("loader", loader);
  // Stored for the whole process, so the static score post can use it without an instance.
  binder.Value("leaderboard_highest_room", leaderboard_highest_room);
  busy_ = &ViewParts::Need(*logInBtn, "busy");
  OnClick(*logInBtn, [this] { LogIn(); });
  OnClick(*logOutBtn, [this] { LogOut(); });
  OnClick(*leaderboardBtn, [this] { ShowLeaderboardHighestRoom(); });
}

engine::GameServices& GPGManager::Services() {
  return *GetEngine().GetPlatform().services;
}

void GPGManager::Awake() {
  Services().Activate();
  if (Services().IsSignedIn()) {
    // This path returns without FirstSignInPost: only a sign-in that succeeds through this
    // controller's own request leads to that post.
    ShowSignedIn(true);
    finishedSignIn = true;
    return;
  }
  AutoLogIn();
}

void GPGManager::OnDestroy() {
  *alive_ = false;
}

void GPGManager::AutoLogIn() {
  // The callback holds its own share of the flag, so the flag can still be read once the
  // controller and its member are gone.
  std::shared_ptr<bool> alive = alive_;
  Services().SignIn(engine::SignInMode::kPromptOnce, [this, alive](engine::SignInStatus status) {
    // A failed silent sign-in says nothing; the sign-in button stays.
    if (!*alive || status != engine::SignInStatus::kSuccess) return;
    ShowSignedIn(true);
    FirstSignInPost();
  });
  // Set as soon as the request is made, whatever the answer, so a slow or refused sign-in does not
  // hold up the loader. The loader goes here only if the shoe spots are already set up.
  finishedSignIn = true;
  if (ShoeSpots::finishedSetup) loader->SetActive(false);
}

void GPGManager::LogIn() {
  busy_->SetActive(true);
  std::shared_ptr<bool> alive = alive_;
  Services().SignIn(engine::SignInMode::kPromptAlways, [this, alive](engine::SignInStatus status) {
    if (*alive) ManualSignInResult(status);
  });
  // The request is made; its answer comes later.
  busy_->SetActive(false);
}

void GPGManager::ManualSignInResult(engine::SignInStatus status) {
  if (status != engine::SignInStatus::kSuccess) {
    PopUp(GetEngine(), std::string("GPG ") + engine::SignInStatusName(status));
    return;
  }
  Say(GetEngine(), "Welcome " + Services().DisplayName());
  ShowSignedIn(true);
  FirstSignInPost();
}

void GPGManager::LogOut() {
  Services().SignOut();
  PopUp(GetEngine(), "GPG disconnected.");
  ShowSignedIn(false);
}

void GPGManager::ShowSignedIn(bool signedIn) {
  logInBtn->SetActive(!signedIn);
  logOutBtn->SetActive(signedIn);
}

void GPGManager::FirstSignInPost() {
  engine::Prefs& prefs = *GetEngine().GetPlatform().prefs;
  if (prefs.HasKey(kScorePostedKey)) return;
  // Written before the post, so a failed post is not made again.
  prefs.SetInt(kScorePostedKey, 1);
  AddScoreToLeaderboardHighestRoom(GetEngine(), SaveManager::Instance->roomId);
}

void GPGManager::AddScoreToLeaderboardHighestRoom(engine::Engine& engine, int64_t room) {
  engine.GetPlatform().services->ReportScore(leaderboard_highest_room, room, [](bool) {});
}

void GPGManager::ShowLeaderboardHighestRoom() {
  if (Services().IsSignedIn()) {
    Services().ShowLeaderboard(leaderboard_highest_room);
    return;
  }
  Say(GetEngine(), kFlowerHint);
}

}  // namespace game
