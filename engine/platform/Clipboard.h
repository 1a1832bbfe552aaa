#pragma once

#include <string>

namespace engine {

// The device's clipboard, for text a player carries out of the game and back (a save).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  // Empty when the clipboard holds no text.
  virtual std::string Text() const = 0;
};

}  // namespace engine
