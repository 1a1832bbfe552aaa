/*
 * Keeps the in-memory files and their IndexedDB copy in step: Mount reads the stored files in, and
 * each successful directory flush afterwards asks the page to copy them out.
 */
#include "app/web/IdbFileSystem.h"

#include <emscripten.h>

namespace app {

namespace {

// The copy out runs in the page's script (shell.html: `solemillPersist`), which keeps the
// copies in order.
EM_JS(void, PersistToIndexedDb, (), { Module.solemillPersist(); });

EM_JS(void, MountIndexedDb, (const char* directory, void* ready), {
  var path = UTF8ToString(directory);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(
      true, function(error) {
        // A failed read is only logged: `ready` is still called, so the caller is not left
        // waiting.
        if (error) console.warn("solemill: cannot read the saved game from IndexedDB:", error);
        Module.solemillMounted();
        dynCall('v', ready, []);
      });
});

}  // namespace

engine::FileSystem::Status IdbFileSystem::SyncDirectory(const std::string& directory) {
  Status status = PosixFileSystem::SyncDirectory(directory);
  // The status returned covers the flush alone, not the copy to IndexedDB.
  if (status.ok) Persist();
  return status;
}

void IdbFileSystem::Mount(const std::string& directory, void (*ready)()) {
  MountIndexedDb(directory.c_str(), reinterpret_cast<void*>(ready));
}

void IdbFileSystem::Persist() {
  PersistToIndexedDb();
}

}  // namespace app
