#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/platform/GameServices.h"

namespace engine {

// The local client's leaderboards: each player's best score on each board, by the name the
// player had when posting (like an arcade's table of names), kept in one file of the data
// directory and replaced the crash-safe way at every new best. A file that cannot be read
// (cut short, damaged, edited) counts as an empty table, is told by Damaged(), and is replaced
// whole at the next new best.
class LocalLeaderboard {
 public:
  // Rows kept per board; a lower score beyond them is dropped.
  static constexpr size_t kMaxRows = 100;

  LocalLeaderboard(FileSystem& files, std::string directory, std::string name = "leaderboard");

  bool Damaged() const { return damaged_; }
  // Keeps `score` as the player's best on `board` when it is higher than the best so far, and
  // stores the table at once; false when nothing changed. A failed store keeps the new best in
  // memory and tells why in `status`.
  bool Report(const std::string& board, const std::string& player, int64_t score,
              FileSystem::Status* status = nullptr);
  // The board's rows, best first (the same scores by name), `you` marking the player's row.
  std::vector<LeaderboardEntry> Entries(const std::string& board, const std::string& you) const;

 private:
  struct Row {
    std::string board;
    std::string player;
    int64_t score;
  };

  void Load();
  FileSystem::Status Store();

  FileSystem& files_;
  std::string directory_;
  std::string name_;
  bool damaged_ = false;
  std::vector<Row> rows_;
};

}  // namespace engine
