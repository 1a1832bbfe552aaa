#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace game {

class ShoeSpots;

// The box at the end of a conveyor: reads each arriving shoe's id from its icon's name, credits
// it to the spot that sells it, and puts the object back in the pool.
class ShoeBox : public engine::Behaviour {
 public:
  ShoeSpots* shoeSpot = nullptr;

  void Start() override;
  void OnTriggerEnter(engine::Node& other) override;

  // "shoe17" -> 17: the name with every "shoe" taken out, as a whole number.
  static std::optional<int> ShoeIdOf(const std::string& iconName);

 private:
  // The id of an icon, read from its name the first time it arrives (a room has few icons).
  std::optional<int> ShoeIdOfIcon(const engine::Sprite& icon);

  std::vector<std::pair<engine::Sprite, std::optional<int>>> iconIds_;
};

}  // namespace game
