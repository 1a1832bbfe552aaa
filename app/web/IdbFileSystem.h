#pragma once

#include "engine/backends/posix/PosixFileSystem.h"

namespace app {

// The browser's files: Emscripten's in-memory file system, with the data directory mounted on
// the page's IndexedDB. Every completed replace (a file written, flushed, renamed into place
// and its directory flushed, as the save and the preferences do) copies the directory out to
// IndexedDB in one transaction, so a page closed mid-copy keeps the old or the new file.
class IdbFileSystem : public engine::PosixFileSystem {
 public:
  Status SyncDirectory(const std::string& directory) override;

  // Mounts `directory` on IndexedDB and reads what it holds there, then calls `ready` (from the
  // browser's event loop, once the stored files are in place).
  static void Mount(const std::string& directory, void (*ready)());
  // Copies the mounted directories out to IndexedDB now (one copy at a time; a request while
  // one runs makes one more copy after it).
  static void Persist();
};

}  // namespace app
