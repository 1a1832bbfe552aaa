/*
 * Posts each encoded save to the file worker and routes its outcome back to tell_. Load and
 * SaveNow use the store directly, so they first finish the posted work.
 */
#include "game/saving/SaveWriter.h"

#include <memory>
#include <utility>

#include "game/state/savefile/SaveFileCodec.h"

namespace game {

SaveWriter::SaveWriter(engine::FileSystem& files, std::string directory, engine::FileWorker& worker,
                       Tell tell)
    : worker_(worker), store_(files, std::move(directory)), tell_(std::move(tell)) {}

SaveWriter::~SaveWriter() {
  // Whoever would hear is going away too.
  tell_ = nullptr;
  worker_.Finish();
}

SaveFileStore::LoadReport SaveWriter::Load(std::string_view stamp) {
  worker_.Finish();
  return store_.Load(stamp);
}

void SaveWriter::Save(const GameData& data) {
  Collect();
  // Shared by both lambdas: the first fills it when the file is written, the second reads it when
  // the work is collected.
  auto report = std::make_shared<SaveFileStore::SaveReport>();
  worker_.Post(
      [this, record = SaveFileCodec::Encode(data), report] { *report = store_.Write(record); },
      [this, report] {
        if (report->tellPlayer && tell_) tell_(report->PlayerMessage());
      });
}

SaveFileStore::SaveReport SaveWriter::SaveNow(const GameData& data) {
  worker_.Finish();
  return store_.Save(data);
}

bool SaveWriter::Collect() {
  return worker_.Collect();
}

void SaveWriter::Finish() {
  worker_.Finish();
}

}  // namespace game
