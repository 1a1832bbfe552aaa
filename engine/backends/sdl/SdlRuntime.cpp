/*
 * Starts SDL, then its image and font libraries, and shuts them down in reverse order on
 * destruction; the static lookups copy SDL's answers into strings before freeing its memory.
 */
#include "engine/backends/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

SdlRuntime::~SdlRuntime() {
  if (!started_) return;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

bool SdlRuntime::Start(bool display, std::string& error) {
  // Textures take their scaling filter from this hint when they are created, so it is set first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(display ? SDL_INIT_VIDEO : 0) != 0) {
    error = display ? std::string("no display to open the window on (") + SDL_GetError() + ")"
                    : std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  // Set before the font library starts, so a failure there still has the destructor shut SDL down.
  started_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
  }
  return true;
}

std::string SdlRuntime::PreferredLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "en";
  if (locales && locales[0].language) {
    name = locales[0].language;
    if (locales[0].country) name += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return name;
}

std::string SdlRuntime::PrefPath(const char* app) {
  char* path = SDL_GetPrefPath("", app);
  if (!path) return "";
  std::string directory = path;
  SDL_free(path);
  // SDL ends the path with a separator: "/data/app/" becomes "/data/app".
  if (!directory.empty() && directory.back() == '/') directory.pop_back();
  return directory;
}

}  // namespace engine
