#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"

namespace game {

// The shoe icons of all eight rooms, loaded once when the main scene is created and kept in
// the order of the numbers in their names, and the three shared sprites.
class ResourceManager : public engine::Behaviour {
 public:
  static constexpr int kRooms = 8;
  using IconList = std::vector<engine::Sprite>;

  static ResourceManager*& Instance;

  IconList shoeIcons0 = IconList(29);
  IconList shoeIcons1 = IconList(29);
  IconList shoeIcons2 = IconList(29);
  IconList shoeIcons3 = IconList(29);
  IconList shoeIcons4 = IconList(29);
  IconList shoeIcons5 = IconList(29);
  IconList shoeIcons6 = IconList(29);
  IconList shoeIcons7 = IconList(29);
  // The icon reward buttons show.
  engine::Sprite noAdsIcon;
  // The workshop station's skin and its second part.
  engine::Sprite handmadeSkin1;
  engine::Sprite handmadeSkin2;

  void Awake() override;
  void OnDestroy() override;

  // The icon of a shoe id in the current room; nothing for an id the room has no icon for.
  engine::Sprite GetShoeIcon(int i) const;
  // Every icon of a room, in shoe-id order.
  const IconList& RoomIcons(int room) const { return Icons(room); }
  // Numeric order of the numbers in icon names: shoe9 before shoe10.
  static bool IconComesFirst(const engine::Sprite& x, const engine::Sprite& y);

 private:
  IconList& Icons(int room);
  const IconList& Icons(int room) const;
};

}  // namespace game
