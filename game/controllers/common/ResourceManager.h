#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "game/state/savefile/Limits.h"

namespace game {

// The shoe icons of every room, loaded once when the main scene is created and kept in the
// order of the numbers in their names, and the three shared sprites.
class ResourceManager : public engine::Behaviour {
 public:
  static constexpr int kRooms = Limits::rooms;
  using IconList = std::vector<engine::Sprite>;

  static ResourceManager*& Instance;

  // The icons of room r ("Shoes/Room" r): each room's list starts with a place for every shoe.
  std::array<IconList, kRooms> shoeIcons = EmptyIconLists();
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
  static std::array<IconList, kRooms> EmptyIconLists();
  IconList& Icons(int room);
  const IconList& Icons(int room) const;
};

}  // namespace game
