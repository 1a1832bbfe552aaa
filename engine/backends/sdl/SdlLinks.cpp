/*
 * Hands addresses to SDL for the system to open.
 */
#include "engine/backends/sdl/SdlLinks.h"

#include <SDL.h>

namespace engine {

void SdlLinks::Open(const std::string& url) {
  SDL_OpenURL(url.c_str());
}

}  // namespace engine
