// The skins' rules on a plain game state: looks, selections, totals and the locked-spots hint.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/rules/progression/Skins.h"
#include "game/state/GameState.h"

namespace game {
namespace {

// Below level 40 the tens of the level pick the look and the skin is ignored, so 39 gives
// shoeSpot3 with any skin. From 40 the number stays at 4, even at level 50, and the skin adds its
// ending: 40 with skin 3 is shoeSpot4gold. A number that names no skin, such as 4 or -1, gives the
// plain look.
TEST(Skins, ASpotWearsItsTenLevelLookBelow40AndTheSelectedSkinFrom40) {
  struct Case {
    int level;
    int skin;
    const char* look;
  };
  const Case cases[] = {
      {1, 3, "shoeSpot0"},
      {9, 1, "shoeSpot0"},
      {10, 2, "shoeSpot1"},
      {19, 0, "shoeSpot1"},
      {20, 3, "shoeSpot2"},
      {30, 1, "shoeSpot3"},
      {39, 0, "shoeSpot3"},
      {39, 1, "shoeSpot3"},
      {39, 2, "shoeSpot3"},
      {39, 3, "shoeSpot3"},
      {40, 0, "shoeSpot4"},
      {40, 1, "shoeSpot4violet"},
      {40, 2, "shoeSpot4stylized"},
      {40, 3, "shoeSpot4gold"},
      {50, 0, "shoeSpot4"},
      {50, 3, "shoeSpot4gold"},
      {45, 4, "shoeSpot4"},
      {45, -1, "shoeSpot4"},
      {45, std::numeric_limits<int>::max(), "shoeSpot4"},
  };
  for (const Case& c : cases) {
    // The prefix is made a std::string because two plain character pointers cannot be joined with
    // a plus.
    EXPECT_EQ(Skins::SpotLook(c.level, c.skin), std::string("ShoeSpots/") + c.look)
        << "level " << c.level << ", skin " << c.skin;
  }
}

TEST(Skins, ASelectionThatNamesNoSkinDressesLikeTheDefault) {
  for (int skin = 0; skin < 4; ++skin) {
    EXPECT_TRUE(Skins::Known(skin));
    EXPECT_EQ(Skins::Worn(skin), skin);
  }
  // Takes the numbers just outside the range 0 to 3 and two far from it. Worn turns them all into
  // 0, so its result is a known skin whatever the selection holds.
  for (int skin : {-1, 4, 99, std::numeric_limits<int>::min()}) {
    EXPECT_FALSE(Skins::Known(skin)) << skin;
    EXPECT_EQ(Skins::Worn(skin), 0) << skin;
  }
}

TEST(Skins, TheFirstApplicationRaisesTheTotalsSkinBySkinToTheirCaps) {
  GameState state;
  state.InitialData();
  EXPECT_EQ(Skins::SpotBonusCap(), 1100);
  EXPECT_EQ(Skins::RobotBonusCap(), 350);
  // Whatever is selected, every skin of a family adds its bonus.
  state.spotSelectedSkin = 2;
  state.robotSelectedSkin = 0;
  // Running totals, not single bonuses: the spot skins add 150, 350 and 600, and the robot skins
  // 50, 100 and 200. The last entries are the caps checked above.
  const int spotSteps[] = {150, 500, 1100};
  const int robotSteps[] = {50, 150, 350};
  for (int k = 1; k <= 3; ++k) {
    // Skin 0, the Default, has no step here, so skin k is found at k - 1. The steps hold only when
    // the skins are added in the order 1, 2, 3.
    EXPECT_EQ(Skins::AddSpotSkin(state, k), spotSteps[k - 1]);
    EXPECT_EQ(Skins::AddRobotSkin(state, k), robotSteps[k - 1]);
  }
  EXPECT_EQ(state.spotSkinBonusTotal, 1100);
  EXPECT_EQ(state.robotSkinBonusTotal, 350);
}

// The first round already reaches the caps. Without them the second would bring the spot total to
// 2200 and the robot total to 700.
TEST(Skins, ALaterApplicationInTheSameProcessStaysAtTheCaps) {
  GameState state;
  state.InitialData();
  for (int application = 0; application < 3; ++application) {
    for (int k = 1; k <= 3; ++k) {
      Skins::AddSpotSkin(state, k);
      Skins::AddRobotSkin(state, k);
    }
    EXPECT_EQ(state.spotSkinBonusTotal, 1100) << "application " << application;
    EXPECT_EQ(state.robotSkinBonusTotal, 350) << "application " << application;
  }
  // A total set far past the cap (a test's setting) comes back without overflowing.
  state.spotSkinBonusTotal = std::numeric_limits<int>::max();
  // Adding 600 to the largest int would overflow, so the sum must be limited without ever being
  // formed in an int.
  EXPECT_EQ(Skins::AddSpotSkin(state, 3), 1100);
  // A number that names no skin adds nothing.
  state.robotSkinBonusTotal = 0;
  // The total starts at 0, far below the cap, so any bonus wrongly added for skin 7 would show.
  EXPECT_EQ(Skins::AddRobotSkin(state, 7), 0);
}

TEST(Skins, TheLockedSpotsHintShowsInTheFirstRoomUntilASpotReachesLevel40) {
  GameState state;
  state.InitialData();
  EXPECT_TRUE(Skins::ShowsLockedSpotsHint(state)) << "a new player";
  // One level short in all spots: many spots near the mark do not count as one that reached it.
  state.shoeSpotLevels.fill(39);
  EXPECT_TRUE(Skins::ShowsLockedSpotsHint(state));
  state.shoeSpotLevels[9] = 40;
  EXPECT_FALSE(Skins::ShowsLockedSpotsHint(state)) << "the last spot at 40";
  // Being dressed is decided spot by spot, so spot 8 at level 39 stays undressed beside spot 9 at
  // 40.
  EXPECT_TRUE(Skins::SpotDressed(state, 9));
  EXPECT_FALSE(Skins::SpotDressed(state, 8));
  // Back below 40, so in the loop the room alone can be what hides the hint.
  state.shoeSpotLevels[9] = 39;
  for (int room = 1; room < 8; ++room) {
    state.roomId = room;
    EXPECT_FALSE(Skins::ShowsLockedSpotsHint(state)) << "room " << room;
  }
}

}  // namespace
}  // namespace game
