/*
 * Draws the overlay's labels, fetching each text's picture from the shared TextCache and copying
 * it in the style's colour.
 */
#include "engine/backends/sdl/SdlGui.h"

#include <SDL.h>

#include "engine/backends/sdl/TextCache.h"

namespace engine {

SdlGui::SdlGui(SDL_Renderer* renderer, int width, int height, TextCache& texts)
    : renderer_(renderer), width_(width), height_(height), texts_(texts) {}

void SdlGui::Label(int x, int y, int width, int height, const std::string& text,
                   const GuiStyle& style) {
  // The rectangle's size only decides whether there is a label; the 0 below asks for no wrapping.
  if (width <= 0 || height <= 0 || style.fontSize <= 0) return;
  TextureImage image = texts_.Get(text, style.fontSize, style.bold, 0, HAlign::kLeft);
  if (!image.Shows()) return;
  SDL_Rect target{x, y, image.width, image.height};
  TextCache::Copy(renderer_, image, target, style.color);
}

}  // namespace engine
