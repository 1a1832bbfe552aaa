#pragma once

#include <string>

#include "engine/platform/Audio.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/FileWorker.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/Links.h"
#include "engine/platform/NumberFormat.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"

namespace engine {

// The device's services as the host provides them. The host owns them; the game reaches them
// through the engine.
struct Platform {
  Clock* clock = nullptr;
  Prefs* prefs = nullptr;
  Links* links = nullptr;
  Clipboard* clipboard = nullptr;
  Audio* audio = nullptr;
  GameServices* services = nullptr;
  Random* random = nullptr;
  Resources* resources = nullptr;
  FileSystem* files = nullptr;
  // Where the saves' file work runs: a writer thread, or on the frame where there are no
  // threads.
  FileWorker* fileWorker = nullptr;
  // The per-app persistent data directory (save file, preferences).
  std::string dataDirectory;
};

}  // namespace engine
