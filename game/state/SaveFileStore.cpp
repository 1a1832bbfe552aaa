/*
 * Keeps the game's save as a main file with the previous good save as backup, and reports what the
 * player should hear. Load tries the main file, then the backup, and moves damaged files aside
 * under a stamped name. Save writes a temporary file first and swaps it in by renames, so an
 * interruption leaves a whole save on disk. The flag mainIsGood_ links the two: it decides whether
 * the present main file may become the backup. Load has to run before Save, as it sets that flag
 * and the stamp.
 */
#include "game/state/SaveFileStore.h"

#include "game/state/savefile/GameDataCheck.h"

#include "engine/platform/DurableFile.h"
#include "game/state/savefile/SaveFileCodec.h"

namespace game {

namespace {

// A save is a few kilobytes; anything far larger is not one, and is not read into memory.
constexpr size_t kMaxFileBytes = 64 * 1024;
// Bounds the search for a free name when several files are set aside under one stamp.
constexpr int kMaxSameStamp = 100;

// Keeps a stamp usable in a file name on every device.
std::string FileNamePart(std::string_view stamp) {
  // Everything but ASCII letters and digits becomes a dash: "10:45" turns into "10-45".
  std::string part;
  for (char c : stamp) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    part += plain ? c : '-';
  }
  return part.empty() ? "unknown-time" : part;
}

}  // namespace

std::string SaveFileStore::LoadReport::PlayerMessage() const {
  switch (outcome) {
    case Outcome::RestoredBackup:
      return "Your last save could not be read, so the game went back to the save before it.";
    case Outcome::StartedOver:
      return "Your saved game could not be read, so a new game has started. The damaged file "
             "has been kept.";
    default:
      return {};
  }
}

std::string SaveFileStore::SaveReport::PlayerMessage() const {
  if (!tellPlayer) {
    return {};
  }
  return "The game could not be saved. Your last save is kept, and the game will try again.";
}

SaveFileStore::SaveFileStore(engine::FileSystem& files, std::string directory)
    : files_(files), directory_(std::move(directory)) {}

// Tells three cases apart: no file, a file that cannot be used (with the reason), and a usable
// record. A file that exists but cannot be read or is over the size limit counts as the second.
SaveFileStore::Attempt SaveFileStore::Read(const std::string& path) {
  Attempt attempt;
  attempt.exists = files_.Exists(path);
  if (!attempt.exists) {
    return attempt;
  }
  std::vector<uint8_t> bytes;
  engine::FileSystem::Status read = files_.ReadFile(path, kMaxFileBytes, bytes);
  if (!read.ok) {
    attempt.error = read.error;
    return attempt;
  }
  SaveFileCodec::DecodeResult decoded = SaveFileCodec::Decode(bytes);
  attempt.ok = decoded.ok;
  attempt.data = decoded.data;
  attempt.error = decoded.error;
  if (attempt.ok) {
    // A well-formed record can still hold what no game ever saved: that is damage too.
    attempt.error = GameDataCheck::Problem(attempt.data);
    attempt.ok = attempt.error.empty();
  }
  return attempt;
}

// On success `where` receives the new name, on failure the reason.
bool SaveFileStore::SetAside(const std::string& path, std::string& where) {
  std::string base = path + ".damaged-" + stamp_;
  for (int copy = 1; copy <= kMaxSameStamp; ++copy) {
    // The first copy has no number; with stamp "10-45" the names end in "damaged-10-45", then
    // "damaged-10-45-2", up to 100.
    std::string name = copy == 1 ? base : base + "-" + std::to_string(copy);
    if (files_.Exists(name)) {
      continue;
    }
    engine::FileSystem::Status moved = files_.Rename(path, name);
    if (!moved.ok) {
      where = moved.error;
      return false;
    }
    files_.SyncDirectory(directory_);
    where = name;
    return true;
  }
  where = "no free name to move " + path + " to";
  return false;
}

SaveFileStore::LoadReport SaveFileStore::Load(std::string_view stamp) {
  stamp_ = FileNamePart(stamp);
  LoadReport report;
  Attempt main = Read(MainPath());
  if (main.ok) {
    mainIsGood_ = true;
    report.outcome = LoadReport::Outcome::Loaded;
    report.data = main.data;
    return report;
  }
  // Makes the next save set a leftover main file aside instead of letting it replace the good
  // backup.
  mainIsGood_ = false;
  std::string where;
  if (main.exists) {
    report.problem = std::string(kFileName) + " is damaged: " + main.error;
    if (SetAside(MainPath(), where)) {
      report.setAside.push_back(where);
    } else {
      report.problem += "; it could not be moved aside: " + where;
    }
  }
  Attempt backup = Read(BackupPath());
  if (backup.ok) {
    report.outcome = LoadReport::Outcome::RestoredBackup;
    report.data = backup.data;
    // A backup without a main file is what remains when a save stops between its two renames in
    // Replace.
    if (!main.exists) {
      report.problem = "the last save did not finish";
    }
    return report;
  }
  // Only when both files are absent is this a fresh start; one damaged file is enough to report
  // StartedOver instead.
  if (!main.exists && !backup.exists) {
    report.outcome = LoadReport::Outcome::NoSave;
    return report;
  }
  if (backup.exists) {
    report.problem += (report.problem.empty() ? "" : "; ") +
                      std::string("the backup is damaged: ") + backup.error;
    if (SetAside(BackupPath(), where)) {
      report.setAside.push_back(where);
    }
  }
  report.outcome = LoadReport::Outcome::StartedOver;
  return report;
}

SaveFileStore::SaveReport SaveFileStore::Failed(std::string problem) {
  SaveReport report;
  report.ok = false;
  // Only the first failure in a row is told to the player. Fail, fail, succeed, fail gives true,
  // false, no report of failure, then true, because a successful Save clears the flag.
  report.tellPlayer = !failing_;
  report.problem = std::move(problem);
  failing_ = true;
  return report;
}

engine::FileSystem::Status SaveFileStore::Replace(const std::vector<uint8_t>& bytes) {
  engine::FileSystem::Status status = files_.MakeDirectories(directory_);
  if (!status.ok) {
    return status;
  }
  // The new save is complete and synced under its temporary name before the existing files are
  // touched, so a full disk costs nothing already saved.
  status = engine::DurableFile::WriteSynced(files_, TemporaryPath(), bytes);
  if (!status.ok) {
    return status;
  }
  if (files_.Exists(MainPath())) {
    // Only a good save becomes the backup; a damaged one that could not be moved aside at
    // load is moved aside now rather than written over.
    std::string where;
    // When SetAside succeeds, status still holds the success of the write above and the swap goes
    // on.
    status =
        mainIsGood_
            ? files_.Rename(MainPath(), BackupPath())
            : (SetAside(MainPath(), where) ? status : engine::FileSystem::Status::Failed(where));
    if (!status.ok) {
      files_.Remove(TemporaryPath());
      return status;
    }
    // The main name is now vacant. If the next rename fails, the former save is still there as the
    // backup, or under its damaged name, and the flag must not vouch for a main file.
    mainIsGood_ = false;
  }
  status = files_.Rename(TemporaryPath(), MainPath());
  if (!status.ok) {
    files_.Remove(TemporaryPath());
    return status;
  }
  mainIsGood_ = true;
  // Renames live in the directory, so it is synced as well to make them last through a power loss.
  return files_.SyncDirectory(directory_);
}

SaveFileStore::SaveReport SaveFileStore::Save(const GameData& data) {
  engine::FileSystem::Status status = Replace(SaveFileCodec::Encode(data));
  if (!status.ok) {
    return Failed(status.error);
  }
  failing_ = false;
  return {};
}

}  // namespace game
