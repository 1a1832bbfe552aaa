// The skins in the running game: the start-up application, the window's cards and totals, and
// the looks the robots and spots wear.
#include <gtest/gtest.h>

#include <string>

#include "../startup/GameHost.h"
#include "engine/Engine.h"
#include "game/controllers/Robots.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/SkinManager.h"
#include "game/views/RobotView.h"

namespace game::testing {
namespace {

// The index is the skin number handed to SelectRobotSkin, and the text is the folder in the sprite
// path, so 2 leads to "Robots/Stylized/...". The order must match the game's numbering.
const char* const kSkins[] = {"Default", "Violet", "Stylized", "Gold"};

// The controllers are looked up at each call instead of being kept, because ReloadThroughBoot
// loads the main scene again in the middle of a test.
class SkinsInGame : public GameHost {
 protected:
  SkinManager& Skins() { return *Engine().FindBehaviour<SkinManager>(); }
  Robots& RobotLine() { return *Engine().FindBehaviour<Robots>(); }
  std::string Text(const std::string& path) { return At(path).GetLabel()->text; }
  std::string Sprite(const std::string& path) { return At(path).GetImage()->sprite->path; }
  // Reads the marker's own flag, so a card can be checked without opening the skin window.
  bool Marked(const SkinCardView& card) { return card.selected->ActiveSelf(); }
};

TEST_F(SkinsInGame, TheTotalsAndTheirLabelsKeepTheirCapsThroughARoomChange) {
  Launch();
  // 2.9 s and then 0.2 s more bracket the application: the totals are still 0 at 2.9 s and set by
  // 3.1 s.
  host_->Advance(2.9);
  EXPECT_EQ(State().spotSkinBonusTotal, 0) << "nothing before the application";
  EXPECT_EQ(State().robotSkinBonusTotal, 0);
  host_->Advance(0.2);
  Skins().ShowLavaLamp();
  EXPECT_EQ(Text("**/skinWindow/shoeSpotBonusTotal"), "Bonus Price: +1100%");
  EXPECT_EQ(Text("**/skinWindow/robotsBonusTotal"), "Idle Production: +350");
  // The room change's way: the next room's data, then the boot scene and the main scene again
  // with the same game state.
  State().roomId = 1;
  State().InitialData();
  ReloadThroughBoot();
  // One second after the reload is well short of the application, and the 2.5 s below go past it.
  // Totals added a second time would then read 2200 and 700.
  host_->Advance(1);
  EXPECT_EQ(State().spotSkinBonusTotal, 1100) << "kept before the next application";
  EXPECT_EQ(State().robotSkinBonusTotal, 350);
  host_->Advance(2.5);
  EXPECT_EQ(State().spotSkinBonusTotal, 1100) << "the caps hold after it";
  EXPECT_EQ(State().robotSkinBonusTotal, 350);
  Skins().ShowLavaLamp();
  EXPECT_EQ(Text("**/skinWindow/shoeSpotBonusTotal"), "Bonus Price: +1100%");
  EXPECT_EQ(Text("**/skinWindow/robotsBonusTotal"), "Idle Production: +350");
  EXPECT_FALSE(At("**/skinWindow/lockedShoeSpots").ActiveSelf()) << "no hint after room 0";
}

TEST_F(SkinsInGame, EachSkinDressesEveryPartOfEveryRobotWithItsOwnSets) {
  Launch();
  host_->Advance(3.1);
  Robots& line = RobotLine();
  // Default comes after Stylized, so it has to replace another skin's sprites and cannot pass on
  // the looks worn at launch.
  for (int skin : {2, 0, 3, 1}) {
    SCOPED_TRACE(kSkins[skin]);
    Skins().SelectRobotSkin(skin);
    for (int r = 0; r < Robots::kSlots && line.GetRobot(r); ++r) {
      const RobotView& view = line.View(r);
      for (int look = 0; look < 4; ++look) {
        // Looks 0 and 1 share set1, while 2 and 3 have their own: Gold at look 0 expects
        // "Robots/Gold/set1/" and the part's sprite number.
        int set = look == 0 ? 1 : look;
        for (const RobotView::Dressed& part : view.skinParts[look]) {
          EXPECT_EQ(part.image->sprite->path, std::string("Robots/") + kSkins[skin] + "/set" +
                                                  std::to_string(set) + "/" +
                                                  std::to_string(part.sprite))
              << "robot " << r << ", look " << look;
        }
      }
    }
  }
}

// The bad numbers, one above the range and one below, are set before the application at about 3 s,
// so it has to cope with them.
TEST_F(SkinsInGame, ADamagedSelectionDressesLikeTheDefaultAndMarksNoCard) {
  Launch();
  State().spotSelectedSkin = 9;
  State().robotSelectedSkin = -2;
  State().shoeSpotLevels[0] = 45;
  host_->Advance(3.1);
  EXPECT_EQ(Sprite("**/Room0/Spots/#0"), "ShoeSpots/shoeSpot4");
  EXPECT_EQ(Sprite("**/Room0/Robots/#0/looks/band1/body"), "Robots/Default/set1/0");
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(Marked(Skins().SpotCard(k))) << k;
    EXPECT_FALSE(Marked(Skins().RobotCard(k))) << k;
  }
  // A card's number outside 0 to 3 keeps the selection and the markers, and only redraws.
  Skins().SelectSpotSkin(3);
  Skins().SelectSpotSkin(4);
  EXPECT_EQ(State().spotSelectedSkin, 3);
  EXPECT_TRUE(Marked(Skins().SpotCard(3)));
  EXPECT_FALSE(Marked(Skins().SpotCard(0)));
  // The 4 still comes from level 45; only the "gold" ending comes from skin 3.
  EXPECT_EQ(Sprite("**/Room0/Spots/#0"), "ShoeSpots/shoeSpot4gold");
}

}  // namespace
}  // namespace game::testing
