#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of actions a button runs; the game replaces them as windows are refilled.
class Event {
 public:
  void AddListener(std::function<void()> action) { actions_.push_back(std::move(action)); }
  void RemoveAllListeners() { actions_.clear(); }
  size_t ListenerCount() const { return actions_.size(); }
  // Runs a copy of the list, so an action may replace the actions it belongs to.
  void Invoke() const {
    std::vector<std::function<void()>> actions = actions_;
    for (const auto& action : actions)
      action();
  }

 private:
  std::vector<std::function<void()>> actions_;
};

}  // namespace engine
