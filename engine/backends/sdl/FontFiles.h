#pragma once

#include <optional>
#include <string>

namespace engine {

// The font files labels are drawn with: DejaVu Sans from the system's font package, or a file
// the player names.
struct FontFiles {
  std::string regular;
  std::string bold;  // empty: the regular face is made bold
  // A font with the scripts the others lack (a player's name), for labels they cannot draw
  // whole; empty for none. It may arrive later: `fallbackMissing` is told each time a label
  // needs it and the file cannot be opened yet.
  std::string fallback = "";
  void (*fallbackMissing)() = nullptr;

  // A named file wins (the --font flag or SOLEMILL_FONT), then the usual font folders, then
  // fc-match. Nothing, with the reason in `error`, when there is no font to draw with.
  static std::optional<FontFiles> Find(const std::optional<std::string>& chosen,
                                       std::string& error);
};

}  // namespace engine
