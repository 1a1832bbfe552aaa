#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/GameData.h"

namespace game {

// The save file on the device, kept safe from crashes, power cuts and damage.
//
// Saving writes "zarn.data.tmp" beside the save and flushes it to the disk, gives the current
// save a second name "zarn.data.bak.tmp" (a hard link, or a flushed copy where the device has
// none) and renames that over "zarn.data.bak", renames the new file over "zarn.data" and
// flushes the directory. "zarn.data" is never removed: at every instant it is the save before
// or the new one. Loading reads "zarn.data"; a damaged one is moved aside under a name with the
// time in it (never overwritten or deleted), the backup is read instead and put back in place
// as "zarn.data". A record that reads but holds values no game could have written is put right
// (StatePromises::Repair) rather than set aside: the original file is kept beside it under the
// set-aside name, and the repaired record takes its place.
class SaveFileStore {
 public:
  static constexpr std::string_view kFileName = "zarn.data";

  struct LoadReport {
    enum class Outcome {
      NoSave,          // no save at all: a new player
      Loaded,          // the save was read
      RestoredBackup,  // the save was damaged or missing; the one before it was read
      StartedOver,     // nothing could be read: start a new game
    };
    Outcome outcome = Outcome::NoSave;
    GameData data;  // when Loaded or RestoredBackup
    // What went wrong, for the log; empty when Loaded or NoSave.
    std::string problem;
    // Where damaged files were moved to.
    std::vector<std::string> setAside;
    // "zarn.data" was not there but its backup was: the last save did not finish.
    bool mainMissing = false;
    // What was put right in the record that was read, and where its original was kept (empty
    // when it could not be kept).
    std::vector<StatePromises::Fix> repairs;
    std::string originalKept;

    bool Usable() const { return outcome == Outcome::Loaded || outcome == Outcome::RestoredBackup; }
    // Whether the player must be told (once) what happened.
    bool TellPlayer() const { return !problem.empty() || !repairs.empty(); }
    // The plain words to tell the player, or empty.
    std::string PlayerMessage() const;

   private:
    std::string OutcomeMessage() const;
  };

  struct SaveReport {
    bool ok = true;
    // True for the first failure after a good save (or the start), so the player hears once.
    bool tellPlayer = false;
    std::string problem;
    // Whether an earlier save is still on the device (false for a failed first save).
    bool earlierSaveKept = false;

    std::string PlayerMessage() const;
  };

  SaveFileStore(engine::FileSystem& files, std::string directory);

  // `stamp` is the local time to put in the names of damaged files, e.g. "20240310-153000".
  LoadReport Load(std::string_view stamp);
  SaveReport Save(const GameData& data);
  // The file steps of a save, for a record already encoded.
  SaveReport Write(const std::vector<uint8_t>& record);

  std::string MainPath() const { return directory_ + "/" + std::string(kFileName); }
  std::string BackupPath() const { return MainPath() + ".bak"; }
  std::string TemporaryPath() const { return MainPath() + ".tmp"; }
  // The backup's new copy before it is renamed into place.
  std::string StagedBackupPath() const { return BackupPath() + ".tmp"; }

 private:
  struct Attempt {
    bool exists = false;
    bool ok = false;
    GameData data;
    std::string error;
    // What was put right in a record that read.
    std::vector<StatePromises::Fix> repairs;
  };

  Attempt Read(const std::string& path);
  // Moves a damaged file to a free name with the stamp in it; says where, or why not. With
  // `keepName` the file gets the new name beside its own (link or copy) when the device can.
  bool SetAside(const std::string& path, bool keepName, std::string& where);
  // The first of `base`, `base`-2, `base`-3, ... that names nothing, or empty when none does.
  std::string FreeName(const std::string& base);
  // Puts the backup that was read back in place as "zarn.data", so that the directory holds a
  // main file again (best effort: the backup stays either way).
  void RestoreMainFromBackup();
  // Keeps the original of a repaired record beside it under a set-aside name and writes the
  // repaired record as "zarn.data" (best effort: a record that could not be kept or written is
  // put right again at the next start).
  void KeepRepaired(const std::string& path, const GameData& repaired, LoadReport& report,
                    bool mainInTheWay);
  // Makes the current good "zarn.data" the backup, leaving "zarn.data" where it is.
  engine::FileSystem::Status KeepMainAsBackup();
  engine::FileSystem::Status Replace(const std::vector<uint8_t>& bytes);
  SaveReport Failed(std::string problem);

  engine::FileSystem& files_;
  std::string directory_;
  std::string stamp_ = "unknown-time";
  // Whether "zarn.data" is a good save (read or written by us), so it may become the backup.
  bool mainIsGood_ = false;
  // Whether a damaged "zarn.data" already has a copy under a set-aside name, so the new save
  // may replace it.
  bool mainKeptAside_ = false;
  // Whether the device holds a good save (main or backup), for what a failed save tells.
  bool hasGoodSave_ = false;
  bool failing_ = false;
};

}  // namespace game
