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

 private:
  void CloseAll();

  FontFiles files_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
