#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/GameServices.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace game {

// The game-services account: signs the player in silently when the main scene is created,
// offers the sign-in and sign-out buttons, posts the room reached to the highest-room
// leaderboard and opens it.
class GPGManager : public engine::Behaviour {
 public:
  // The controller has been created and has asked for the silent sign-in (or found a player
  // signed in) at least once in this process.
  static bool& finishedSignIn;
  // The leaderboard's identifier on the services account (a setting of the content).
  static std::string& leaderboard_highest_room;

  // The sign-in button, with its busy marker `busy`.
  engine::Node* logInBtn = nullptr;
  engine::Node* logOutBtn = nullptr;
  engine::Node* leaderboardBtn = nullptr;
  engine::Node* loader = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void OnDestroy() override;

  void LogIn();
  void LogOut();
  void ShowLeaderboardHighestRoom();
  // Posts the room as the player's score, signed in or not; the answer is not waited for.
  // The room change calls it with the new room.
  static void AddScoreToLeaderboardHighestRoom(engine::Engine& engine, int64_t room);

 private:
  void AutoLogIn();
  void ManualSignInResult(engine::SignInStatus status);
  void FirstSignInPost();
  void ShowSignedIn(bool signedIn);
  engine::GameServices& Services();

  engine::Node* busy_ = nullptr;
  // Answers may come after the scene that asked has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
