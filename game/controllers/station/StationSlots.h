#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace game {

// The slots of a station on the current room's floor (its robots, its spots): each slot's
// object, taken from the room's container in child order, its view bound by name once
// (`View::Bind`), and its tap. The slots run up to the first the room lacks.
template <class View, int N>
class StationSlots {
 public:
  static constexpr int kSlots = N;

  // Binds a slot for each child of `container`, up to N; a tap on slot i runs `tapped(i)`.
  void Bind(engine::Node& container, std::function<void(int)> tapped) {
    nodes_.fill(nullptr);
    for (size_t i = 0; i < container.ChildCount() && i < nodes_.size(); ++i) {
      nodes_[i] = container.Child(i);
      views_[i] = View::Bind(*nodes_[i]);
      int slot = static_cast<int>(i);
      engine::Event& click = nodes_[i]->GetButton()->onClick;
      click.RemoveAllListeners();
      click.AddListener([tapped, slot] { tapped(slot); });
    }
  }

  // The slot's object, or null for an id past the room's last slot.
  engine::Node* Node(int slot) const {
    return slot >= 0 && slot < N ? nodes_[static_cast<size_t>(slot)] : nullptr;
  }
  bool Has(int slot) const { return Node(slot) != nullptr; }
  const View& ViewOf(int slot) const { return views_[static_cast<size_t>(slot)]; }

 private:
  std::array<engine::Node*, N> nodes_{};
  std::array<View, N> views_{};
};

}  // namespace game
