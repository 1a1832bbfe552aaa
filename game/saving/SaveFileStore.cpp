#include "game/saving/SaveFileStore.h"

#include <unordered_set>

#include "engine/platform/DurableFile.h"
#include "game/state/savefile/SaveFileCodec.h"

namespace game {

namespace {

// A save is a few kilobytes; anything far larger is not one, and is not read into memory.
constexpr size_t kMaxFileBytes = 64 * 1024;
// Names tried for a set-aside file when the directory cannot be listed.
constexpr size_t kProbesUnlisted = 100;

// Keeps a stamp usable in a file name on every device.
std::string FileNamePart(std::string_view stamp) {
  std::string part;
  for (char c : stamp) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    part += plain ? c : '-';
  }
  return part.empty() ? "unknown-time" : part;
}

}  // namespace

namespace {

std::string RepairWords(const SaveFileStore::LoadReport& report, const char* what) {
  std::string words = std::string(what) +
                      " held values no game could have made, so they were put right: " +
                      StatePromises::Told(report.repairs) + ".";
  if (!report.originalKept.empty()) words += " The original file has been kept.";
  return words;
}

}  // namespace

std::string SaveFileStore::LoadReport::PlayerMessage() const {
  std::string message = OutcomeMessage();
  if (repairs.empty()) return message;
  return message.empty() ? RepairWords(*this, "Your saved game")
                         : message + " " + RepairWords(*this, "That save");
}

std::string SaveFileStore::LoadReport::OutcomeMessage() const {
  switch (outcome) {
    case Outcome::RestoredBackup:
      return mainMissing ? "Your last save did not finish, so the game went back to the save "
                           "before it."
                         : "Your last save could not be read, so the game went back to the save "
                           "before it.";
    case Outcome::StartedOver: {
      std::string kept = setAside.size() > 1 ? " The damaged files have been kept."
                                             : " The damaged file has been kept.";
      return (mainMissing ? "Your last save did not finish and the save before it could not be "
                            "read, so a new game has started."
                          : "Your saved game could not be read, so a new game has started.") +
             kept;
    }
    default:
      return {};
  }
}

std::string SaveFileStore::SaveReport::PlayerMessage() const {
  if (!tellPlayer) {
    return {};
  }
  return earlierSaveKept ? "The game could not be saved. Your last save is kept, and the game "
                           "will try again."
                         : "The game could not be saved, and there is no earlier save to fall "
                           "back on. The game will try again.";
}

SaveFileStore::SaveFileStore(engine::FileSystem& files, std::string directory)
    : files_(files), directory_(std::move(directory)) {}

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
    // A well-formed record can still hold what no game ever saved: it is put right, not lost.
    attempt.repairs = StatePromises::Repair(attempt.data);
  }
  return attempt;
}

std::string SaveFileStore::FreeName(const std::string& base) {
  // The directory's names, read once: the first of base, base-2, base-3, ... not among them is
  // free, however many there are, and there are at most as many taken as the directory holds.
  std::vector<std::string> names;
  size_t tries = kProbesUnlisted;
  if (files_.ListDirectory(directory_, names).ok) {
    tries = names.size() + 1;
  }
  std::unordered_set<std::string> taken;
  for (std::string& name : names) {
    taken.insert(directory_ + "/" + name);
  }
  for (size_t copy = 1; copy <= tries; ++copy) {
    std::string name = copy == 1 ? base : base + "-" + std::to_string(copy);
    if (taken.count(name) == 0 && !files_.Exists(name)) {
      return name;
    }
  }
  return {};
}

bool SaveFileStore::SetAside(const std::string& path, bool keepName, std::string& where) {
  std::string name = FreeName(path + ".damaged-" + stamp_);
  if (!name.empty()) {
    engine::FileSystem::Status moved =
        keepName ? engine::DurableFile::Duplicate(files_, path, name, kMaxFileBytes)
                 : files_.Rename(path, name);
    if (keepName && moved.unsupported) {
      // Neither linked nor copied (no hard links, and unreadable or too large): only a rename
      // keeps its bytes, and the new save follows it straight away.
      moved = files_.Rename(path, name);
    }
    if (!moved.ok) {
      where = moved.error;
      return false;
    }
    // At load the move is flushed now; at a save the new name reaches the disk with the
    // save's own directory flush.
    if (!keepName) {
      files_.SyncDirectory(directory_);
    }
    where = name;
    return true;
  }
  where = "no free name to move " + path + " to";
  return false;
}

void SaveFileStore::RestoreMainFromBackup() {
  if (!engine::DurableFile::Duplicate(files_, BackupPath(), TemporaryPath(), kMaxFileBytes).ok) {
    return;
  }
  if (!files_.Rename(TemporaryPath(), MainPath()).ok) {
    files_.Remove(TemporaryPath());
    return;
  }
  files_.SyncDirectory(directory_);
  mainIsGood_ = true;
}

SaveFileStore::LoadReport SaveFileStore::Load(std::string_view stamp) {
  stamp_ = FileNamePart(stamp);
  LoadReport report;
  Attempt main = Read(MainPath());
  mainIsGood_ = main.ok;
  mainKeptAside_ = false;
  hasGoodSave_ = main.ok;
  if (main.ok) {
    report.outcome = LoadReport::Outcome::Loaded;
    report.data = main.data;
    if (!main.repairs.empty()) KeepRepaired(MainPath(), main.data, report, false);
    report.repairs = main.repairs;
    return report;
  }
  std::string where;
  bool mainInTheWay = main.exists;
  if (main.exists) {
    report.problem = std::string(kFileName) + " is damaged: " + main.error;
    if (SetAside(MainPath(), false, where)) {
      report.setAside.push_back(where);
      mainInTheWay = false;
    } else {
      report.problem += "; it could not be moved aside: " + where;
    }
  }
  Attempt backup = Read(BackupPath());
  report.mainMissing = !main.exists && backup.exists;
  if (backup.ok) {
    report.outcome = LoadReport::Outcome::RestoredBackup;
    report.data = backup.data;
    hasGoodSave_ = true;
    if (!main.exists) {
      report.problem = "the last save did not finish";
    }
    if (!backup.repairs.empty()) {
      KeepRepaired(BackupPath(), backup.data, report, mainInTheWay);
    } else if (!mainInTheWay) {
      RestoreMainFromBackup();
    }
    report.repairs = backup.repairs;
    return report;
  }
  if (!main.exists && !backup.exists) {
    report.outcome = LoadReport::Outcome::NoSave;
    return report;
  }
  if (backup.exists) {
    report.problem += (report.problem.empty() ? "" : "; ") +
                      std::string("the backup is damaged: ") + backup.error;
    if (SetAside(BackupPath(), false, where)) {
      report.setAside.push_back(where);
    }
  }
  report.outcome = LoadReport::Outcome::StartedOver;
  return report;
}

void SaveFileStore::KeepRepaired(const std::string& path, const GameData& repaired,
                                 LoadReport& report, bool mainInTheWay) {
  std::string where;
  if (!SetAside(path, true, where)) return;
  report.originalKept = where;
  // A damaged "zarn.data" still in the way keeps its place until the next save moves it.
  if (mainInTheWay) return;
  // The original is kept, so "zarn.data" may be replaced without becoming the backup.
  mainIsGood_ = false;
  mainKeptAside_ = path == MainPath();
  if (Replace(SaveFileCodec::Encode(repaired)).ok) hasGoodSave_ = true;
}

SaveFileStore::SaveReport SaveFileStore::Failed(std::string problem) {
  SaveReport report;
  report.ok = false;
  report.tellPlayer = !failing_;
  report.problem = std::move(problem);
  report.earlierSaveKept = hasGoodSave_;
  failing_ = true;
  return report;
}

engine::FileSystem::Status SaveFileStore::KeepMainAsBackup() {
  engine::FileSystem::Status status =
      engine::DurableFile::Duplicate(files_, MainPath(), StagedBackupPath(), kMaxFileBytes);
  if (!status.ok) {
    return status;
  }
  status = files_.Rename(StagedBackupPath(), BackupPath());
  if (!status.ok) {
    files_.Remove(StagedBackupPath());
    return status;
  }
  if (files_.Exists(StagedBackupPath())) {
    // The backup already was this very file (a save stopped after this step last time), so
    // the rename left both names; the spare one goes.
    files_.Remove(StagedBackupPath());
  }
  return status;
}

engine::FileSystem::Status SaveFileStore::Replace(const std::vector<uint8_t>& bytes) {
  engine::FileSystem::Status status = files_.MakeDirectories(directory_);
  if (!status.ok) {
    return status;
  }
  status = engine::DurableFile::WriteSynced(files_, TemporaryPath(), bytes);
  if (!status.ok) {
    return status;
  }
  if (files_.Exists(MainPath())) {
    // Only a good save becomes the backup; a damaged one that could not be moved aside at
    // load is given its own name now rather than written over.
    std::string where;
    if (mainIsGood_) {
      status = KeepMainAsBackup();
    } else if (!mainKeptAside_) {
      mainKeptAside_ = SetAside(MainPath(), true, where);
      status = mainKeptAside_ ? status : engine::FileSystem::Status::Failed(where);
    }
    if (!status.ok) {
      files_.Remove(TemporaryPath());
      return status;
    }
  }
  // One rename puts the new save in place: "zarn.data" is the old save until it is the new.
  status = files_.Rename(TemporaryPath(), MainPath());
  if (!status.ok) {
    files_.Remove(TemporaryPath());
    return status;
  }
  mainIsGood_ = true;
  mainKeptAside_ = false;
  hasGoodSave_ = true;
  return files_.SyncDirectory(directory_);
}

SaveFileStore::SaveReport SaveFileStore::Save(const GameData& data) {
  return Write(SaveFileCodec::Encode(data));
}

SaveFileStore::SaveReport SaveFileStore::Write(const std::vector<uint8_t>& record) {
  engine::FileSystem::Status status = Replace(record);
  if (!status.ok) {
    return Failed(status.error);
  }
  failing_ = false;
  return {};
}

}  // namespace game
