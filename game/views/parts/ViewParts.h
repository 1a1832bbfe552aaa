#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
class Node;
struct Button;
struct Image;
struct Label;
}  // namespace engine

namespace game {

// What controllers do to the parts of their views again and again: find a part by name, set a
// label, play a clip, close a window. Setting a label or playing a clip leaves alone a part that
// lacks the label or the animator (a clip is optional art); a part that is needed and missing is
// told loudly.
class ViewParts {
 public:
  // The part at `path` (names separated by "/") below `view`; a view that lacks it is a fault of
  // the content, told with the view's path and the missing part.
  static engine::Node& Need(const engine::Node& view, const char* path);
  // The same, for a part that must have a label, an image or a button.
  static engine::Label& NeedLabel(const engine::Node& view, const char* path);
  static engine::Image& NeedImage(const engine::Node& view, const char* path);
  static engine::Button& NeedButton(const engine::Node& view, const char* path);
  static void SetText(engine::Node* node, const std::string& text);
  static void Play(engine::Node* node, const char* clip);
  static void PlayDefault(engine::Node* node);
  // The window's close control (its part named "close") hides it, then runs `closed`; a tap on
  // its dimmed backdrop (a button named "backdrop") goes through the close control.
  // A window list rebuilt whole: every entry of `content` goes, and the list that holds it
  // scrolls back to its start.
  static void EmptyList(engine::Engine& engine, engine::Node& content);
  // Draws the window over every other window of its layer (the closing motion stays on top).
  static void BringToFront(engine::Node& window);
  static void BindClose(engine::Node& window, std::function<void()> closed);
  // The short closing motion of a window just hidden: the "windowClosing" beside it in its
  // layer, when the layer has one, plays with the window's panel.
  static void ShowClosing(const engine::Node& window);
};

}  // namespace game
