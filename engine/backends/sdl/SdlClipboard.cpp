/*
 * Passes text to and from the system clipboard through SDL.
 */
#include "engine/backends/sdl/SdlClipboard.h"

#include <SDL.h>

namespace engine {

void SdlClipboard::SetText(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::Text() const {
  if (!SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  // Copied first, as SDL's own buffer must be freed.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace engine
