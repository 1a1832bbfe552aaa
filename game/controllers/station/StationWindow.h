#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Engine;
class Node;
class NodeTemplate;
}  // namespace engine

namespace game {

// A station's window (the robot window, the spot window, the workbench's warehouse and order
// lists): the window, its list of entries made from a template, the close control, and which
// slot it shows (-1 for none). A window that shows a slot's level has a sheet too: a title, the
// level, and its stats, each a label for the slot's level and one for what the next brings.
class StationWindow {
 public:
  // The texts of one stat: at the slot's level, and what the next level brings ("" at the top).
  struct Stat {
    std::string now;
    std::string next;
  };

  // The slot the window shows, -1 while it shows none; the close control sets it back.
  int shown = -1;

  // The window, its list and the list's template, by the fields the content names them with.
  void Bind(engine::Binder& binder, const char* window, const char* list, const char* entry);
  // The sheet: the title, the level label ("level") and the stats' labels, now and next.
  void BindSheet(engine::Binder& binder, const char* title,
                 std::initializer_list<std::pair<const char*, const char*>> stats);
  // At start: the close control hides the window, forgets its slot, then runs `closed`.
  void Start(std::function<void()> closed);

  engine::Node& Window() const { return *window_; }
  bool IsOpen() const;
  // Shows the window, open on `slot` (-1 for a window of no slot).
  void Open(int slot);
  // Hides it at once, without the closing motion (the window gives way to another).
  void Hide();

  // The sheet of a slot at `lvl`: its title, "Level N" and every stat, in the order bound.
  void ShowSheet(const std::string& title, int lvl, const std::vector<Stat>& stats) const;

  // The list rebuilt whole: every entry goes and the list scrolls back to its start.
  void ClearList(engine::Engine& engine) const;
  // A new entry, put first: a list built in id order runs from the highest id down.
  engine::Node& NewEntry(engine::Engine& engine) const;
  // The list shows only while it holds entries.
  void ShowList(int entries) const;

 private:
  engine::Node* window_ = nullptr;
  engine::Node* list_ = nullptr;
  const engine::NodeTemplate* entry_ = nullptr;
  engine::Node* title_ = nullptr;
  engine::Node* level_ = nullptr;
  std::vector<std::pair<engine::Node*, engine::Node*>> stats_;
};

}  // namespace game
