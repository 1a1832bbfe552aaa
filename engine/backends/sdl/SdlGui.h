#pragma once

#include "engine/render/Gui.h"

struct SDL_Renderer;

namespace engine {

class TextCache;

// The overlay pass in the window's own pixels: texts anchored at the top left of their
// rectangle, overflowing it rather than losing the feet of their letters.
class SdlGui : public Gui {
 public:
  SdlGui(SDL_Renderer* renderer, int width, int height, TextCache& texts);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void Label(int x, int y, int width, int height, const std::string& text,
             const GuiStyle& style) override;

 private:
  SDL_Renderer* renderer_;
  int width_;
  int height_;
  TextCache& texts_;
};

}  // namespace engine
