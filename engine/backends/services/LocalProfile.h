#pragma once

#include <string>

#include "engine/platform/FileSystem.h"

namespace engine {

// The player's local game-services profile: the name shown on the leaderboard and in the
// welcome line, and whether the player is signed in. It lives in a small file of the data
// directory, replaced the crash-safe way, so signing in once lasts across launches until the
// player signs out.
class LocalProfile {
 public:
  static constexpr const char* kDefaultName = "Player";
  // Longer names are cut (at a whole character) when set.
  static constexpr size_t kMaxNameBytes = 64;

  LocalProfile(FileSystem& files, std::string directory, std::string name = "profile");

  bool SignedIn() const { return signedIn_; }
  // The player signed out and has not signed in since (a new profile has not).
  bool SignedOut() const { return signedOut_; }
  const std::string& DisplayName() const { return displayName_; }

  // Signing out is remembered, so only the player signs in again.
  FileSystem::Status SetSignedIn(bool signedIn);
  FileSystem::Status SetDisplayName(const std::string& name);

 private:
  void Load();
  FileSystem::Status Store();

  FileSystem& files_;
  std::string directory_;
  std::string name_;
  bool signedIn_ = false;
  bool signedOut_ = false;
  std::string displayName_ = kDefaultName;
};

}  // namespace engine
