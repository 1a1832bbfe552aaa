/*
 * Builds a headless game and a 540 x 960 offscreen canvas, then draws the one on the other for
 * each picture. Start has to return true before Host or Shot is called, since both use pointers
 * that only it fills.
 */
#include "OffscreenGame.h"

#include <optional>

#include "engine/backends/sdl/FontFiles.h"
#include "engine/backends/sdl/PngFile.h"
#include "game/wiring/GameRegistry.h"

namespace window_test {

OffscreenGame::OffscreenGame(std::string dataDirectory)
    : dataDirectory_(std::move(dataDirectory)) {}

OffscreenGame::~OffscreenGame() {
  // The host goes first, so the game is gone before the process-wide state is reset.
  host_.reset();
  game::GameRegistry::ResetProcessState();
}

bool OffscreenGame::Start(std::string& error) {
  if (!sdl_.Start(false, error)) return false;
  std::optional<engine::FontFiles> fonts = engine::FontFiles::Find(std::nullopt, error);
  if (!fonts) return false;
  engine::SdlCanvas::Setup setup;
  setup.width = 540;
  setup.height = 960;
  setup.spritesDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/assets/sprites";
  setup.fonts = *fonts;
  canvas_ = engine::SdlCanvas::Offscreen(setup, error);
  if (!canvas_) return false;
  // Registration comes before the host is built, since the host is handed this registry and
  // started at once.
  game::GameRegistry::RegisterBehaviours(registry_);
  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = std::string(SOLEMILL_SOURCE_DIR) + "/content";
  settings.spritesDirectory = setup.spritesDirectory;
  settings.dataDirectory = dataDirectory_;
  host_ = std::make_unique<engine::HeadlessHost>(settings, registry_);
  host_->Start();
  return true;
}

engine::Picture OffscreenGame::Shot(const std::string& file) {
  canvas_->DrawWhole(host_->GetEngine());
  engine::Picture picture = canvas_->Capture();
  std::string error;
  engine::PngFile::Save(picture, file, error);
  return picture;
}

}  // namespace window_test
