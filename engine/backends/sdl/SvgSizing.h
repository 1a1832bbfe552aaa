#pragma once

#include <string>

namespace engine {

// Sprites are drawn from SVG at exactly the pixel size they take on screen: the document's
// outer size is rewritten to that size, its view box stretched to fill it.
class SvgSizing {
 public:
  // The document with its root element sized `width` x `height` pixels; unchanged when it has
  // no root element or neither a view box nor a size to make one from.
  static std::string Resize(const std::string& svg, int width, int height);
};

}  // namespace engine
