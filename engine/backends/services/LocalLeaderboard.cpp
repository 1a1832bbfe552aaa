/*
 * Holds the rows of all boards in one flat list, read from the file at construction and written
 * back whole after each change. Report changes the list and relies on the order that Entries gives
 * to find the row that must leave a full board. Store and Load turn the rows into three-field
 * records and back through RecordFile.
 */
#include "engine/backends/services/LocalLeaderboard.h"

#include <algorithm>
#include <charconv>

#include "engine/backends/services/RecordFile.h"
#include "engine/platform/DurableFile.h"

namespace engine {

namespace {

constexpr const char* kKind = "solemill-leaderboard 1";
constexpr size_t kMaxFileBytes = 1 << 20;

bool ParseScore(const std::string& text, int64_t& score) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, score);
  // The whole text must be the number: "12x" stops before the end and fails, and a value too large
  // for 64 bits comes back as an error.
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(FileSystem& files, std::string directory, std::string name)
    : files_(files), directory_(std::move(directory)), name_(std::move(name)) {
  Load();
}

void LocalLeaderboard::Load() {
  std::string path = directory_ + "/" + name_;
  // No file yet is an empty table, not a damaged one.
  if (!files_.Exists(path)) return;
  std::vector<uint8_t> bytes;
  std::optional<std::vector<RecordFile::Record>> records;
  if (files_.ReadFile(path, kMaxFileBytes, bytes).ok)
    records = RecordFile::Decode(kKind, std::string(bytes.begin(), bytes.end()));
  std::vector<Row> rows;
  // value_or hands the loop its own copy, so resetting records inside the loop does not pull away
  // what is being walked.
  for (const RecordFile::Record& record : records.value_or(std::vector<RecordFile::Record>{})) {
    int64_t score = 0;
    if (record.size() != 3 || !ParseScore(record[2], score)) {
      // One bad row rejects the whole table; rows_ is filled only when each record has parsed.
      records.reset();
      break;
    }
    rows.push_back({record[0], record[1], score});
  }
  damaged_ = !records;
  if (!damaged_) rows_ = std::move(rows);
}

FileSystem::Status LocalLeaderboard::Store() {
  std::vector<RecordFile::Record> records;
  for (const Row& row : rows_)
    records.push_back({row.board, row.player, std::to_string(row.score)});
  std::string text = RecordFile::Encode(kKind, records);
  FileSystem::Status status = DurableFile::Replace(
      files_, directory_, name_,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  // The file now holds a whole table again; after a failed store the flag keeps its value.
  if (status.ok) damaged_ = false;
  return status;
}

bool LocalLeaderboard::Report(const std::string& board, const std::string& player, int64_t score,
                              FileSystem::Status* status) {
  auto row = std::find_if(rows_.begin(), rows_.end(),
                          [&](const Row& r) { return r.board == board && r.player == player; });
  if (row != rows_.end()) {
    // An equal score is no new best and causes no write.
    if (score <= row->score) return false;
    row->score = score;
  } else {
    // Ranked before the new row is added, so back() is the lowest of the old rows. With a full
    // board whose lowest score is 50, a new player's 50 is turned away and 51 gets in.
    std::vector<LeaderboardEntry> rows = Entries(board, "");
    if (rows.size() >= kMaxRows && score <= rows.back().score) return false;
    rows_.push_back({board, player, score});
    if (rows.size() >= kMaxRows) {
      // The lowest row of the full board makes way.
      const LeaderboardEntry& lowest = rows.back();
      // The search cannot hit the new row, whose player had no row on this board, and it cannot
      // come up empty, since the lowest row was read from rows_ just above.
      rows_.erase(std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) {
        return r.board == board && r.player == lowest.player;
      }));
    }
  }
  FileSystem::Status stored = Store();
  if (status) *status = stored;
  return true;
}

std::vector<LeaderboardEntry> LocalLeaderboard::Entries(const std::string& board,
                                                        const std::string& you) const {
  std::vector<LeaderboardEntry> entries;
  for (const Row& row : rows_) {
    if (row.board == board) entries.push_back({row.player, row.score, row.player == you});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
                     // Highest first, so the last entry is the one Report drops; among equal
                     // lowest scores that is the last name in byte order.
                     if (a.score != b.score) return a.score > b.score;
                     return a.player < b.player;
                   });
  return entries;
}

}  // namespace engine
