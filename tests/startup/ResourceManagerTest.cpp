/*
 * Checks that shoe icons follow the current room and come in numeric order. One test launches the
 * game and changes the room in the shared state between lookups; the other sorts hand-made sprites
 * with the game's own comparison, without launching anything.
 */
#include <gtest/gtest.h>

#include "GameHost.h"
#include "engine/Engine.h"
#include "game/controllers/common/ResourceManager.h"

namespace game::testing {
namespace {

using Icons = GameHost;

TEST_F(Icons, EachRoomShowsItsOwnIconsInNumericOrder) {
  Launch();
  ResourceManager& resources = *ResourceManager::Instance;
  for (int room : {0, 3, 7}) {
    State().roomId = room;
    for (int shoe = 0; shoe < 29; ++shoe) {
      engine::Sprite icon = resources.GetShoeIcon(shoe);
      // Stops the test on a missing icon, since the checks below dereference it.
      ASSERT_NE(icon, nullptr) << "room " << room << " shoe " << shoe;
      EXPECT_EQ(icon->name, "shoe" + std::to_string(shoe));
      EXPECT_EQ(icon->path, "Shoes/Room" + std::to_string(room) + "/shoe" + std::to_string(shoe));
    }
  }
  // A room outside 0 to 7 uses the first room's icons; ids outside the list have none.
  State().roomId = 11;
  EXPECT_EQ(resources.GetShoeIcon(4)->path, "Shoes/Room0/shoe4");
  EXPECT_EQ(resources.GetShoeIcon(29), nullptr);
  EXPECT_NE(resources.noAdsIcon, nullptr);
  EXPECT_NE(resources.handmadeSkin1, nullptr);
  EXPECT_NE(resources.handmadeSkin2, nullptr);
}

TEST(IconOrder, NumbersSortAsNumbersNotAsText) {
  auto named = [](const char* name) {
    auto sprite = std::make_shared<engine::SpriteAsset>();
    sprite->name = name;
    return engine::Sprite(sprite);
  };
  std::vector<engine::Sprite> icons = {named("shoe2"), named("shoe10"), named("shoe1")};
  // As text, shoe10 would come before shoe2, because '1' sorts before '2'; the comparison has to
  // weigh 2 against 10 instead.
  std::sort(icons.begin(), icons.end(), ResourceManager::IconComesFirst);
  EXPECT_EQ(icons[0]->name, "shoe1");
  EXPECT_EQ(icons[1]->name, "shoe2");
  EXPECT_EQ(icons[2]->name, "shoe10");
}

}  // namespace
}  // namespace game::testing
