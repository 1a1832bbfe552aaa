#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/backends/sdl/FontFiles.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The label font at every pixel size the screen asks for, opened on first use.
class FontLibrary {
 public:
  explicit FontLibrary(FontFiles files);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // Whether the files can be read as fonts; false with the reason.
  bool Check(std::string& error);
  // The face at this pixel size; null when the file cannot be read.
  TTF_Font* Get(int pixelSize, bool bold);
  // The face to draw `text` with: the fallback where the face lacks one of its characters
  // and the fallback is there.
  TTF_Font* For(const std::string& text, int pixelSize, bool bold);

 private:
  void CloseAll();
  TTF_Font* Fallback(int size, bool bold);

  FontFiles files_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<std::pair<int, bool>, TTF_Font*> fallbacks_;
};

}  // namespace engine
