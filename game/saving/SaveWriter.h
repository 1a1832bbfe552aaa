#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWorker.h"
#include "game/saving/SaveFileStore.h"
#include "game/state/savefile/GameData.h"

namespace game {

// The save file, written without holding up the frame. A save is encoded at once (the record
// is the moment it was asked for), and its file steps, the store's crash-safe ones unchanged,
// run on the platform's file worker: one save at a time, in order, and a save asked for while
// an earlier one still waits to be written replaces it. The store is touched only by that
// work while a save is out, and by the caller once Finish has returned.
//
// A save that fails is told through `tell` once the caller collects it (Collect, Finish, or
// the next save); the store decides whether the player hears of it, as before.
class SaveWriter {
 public:
  using Tell = std::function<void(const std::string& message)>;

  SaveWriter(engine::FileSystem& files, std::string directory, engine::FileWorker& worker,
             Tell tell);
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  // Finishes the save handed over (a closing game's last save reaches the disk); what it
  // finds is no longer told.
  ~SaveWriter();

  SaveFileStore::LoadReport Load(std::string_view stamp);
  // Tells what the saves before it found, encodes `data` and hands its writing over.
  void Save(const GameData& data);
  // Writes `data` now, after the saves handed over, and answers; nothing is told.
  SaveFileStore::SaveReport SaveNow(const GameData& data);
  // Tells what the saves written since the last look found. Whether none is left to write.
  bool Collect();
  // Returns once every save handed over is on the disk (or has failed), and tells.
  void Finish();

 private:
  engine::FileWorker& worker_;
  SaveFileStore store_;
  Tell tell_;
};

}  // namespace game
