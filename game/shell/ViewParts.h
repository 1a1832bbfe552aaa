#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace game {

// What controllers do to the parts of their views again and again: set a label, play a clip,
// close a window. Parts that lack a label or an animator are left alone.
class ViewParts {
 public:
  static void SetText(engine::Node* node, const std::string& text);
  static void Play(engine::Node* node, const char* clip);
  static void PlayDefault(engine::Node* node);
  // The window's close control (its part named "close") hides it, then runs `closed`.
  static void BindClose(engine::Node& window, std::function<void()> closed);
};

}  // namespace game
