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

// The game-services account: signs the player in silently when the main scene is created and
// posts the room reached to the highest-room leaderboard.
class GPGManager : public engine::Behaviour {
 public:
  // The controller has been created and has asked for the silent sign-in (or found a player
  // signed in) at least once in this process.
  static bool& finishedSignIn;
  // The leaderboard's identifier on the services account (a setting of the content).
  static std::string& leaderboard_highest_room;

  engine::Node* logInBtn = nullptr;
  engine::Node* logOutBtn = nullptr;
  engine::Node* loader = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void OnDestroy() override;

  // Posts the room as the player's score; the answer is not waited for.
  static void AddScoreToLeaderboardHighestRoom(int64_t room);

 private:
  void AutoLogIn();
  void SignedIn();
  void FirstSignInPost();
  void ShowSignedIn();

  // Answers may come after the scene that asked has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
