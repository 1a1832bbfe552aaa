#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "../startup/GameHost.h"
#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/physics/Carrier.h"
#include "game/controllers/ObjectPooler.h"
#include "game/controllers/Robots.h"
#include "game/controllers/Rooms.h"
#include "game/controllers/ShoeBox.h"
#include "game/controllers/ShoeSpots.h"
#include "game/controllers/StaticUI.h"
#include "game/rules/balance/StatManager.h"
#include "game/views/RobotView.h"
#include "game/views/SpotView.h"

namespace game::testing {
namespace {

class ProductionLine : public GameHost {
 protected:
  // Starts the game in `room` with the line running.
  void LaunchIn(int room) {
    Launch();
    if (room != 0) {
      State().roomId = room;
      State().InitialData();
      ReloadThroughBoot();
    }
    // In room 0 the first cycle of robot 0 begins at about this moment, and the level ten test
    // counts its seconds from here.
    host_->Advance(3);
  }
  // Looked up anew at each call, so no pointer is kept across a reload.
  Robots& RobotLine() { return *Engine().FindBehaviour<Robots>(); }
  ShoeSpots& Spots() { return *Engine().FindBehaviour<ShoeSpots>(); }
  std::string Text(const std::string& path) { return At(path).GetLabel()->text; }
};

TEST_F(ProductionLine, EveryRoomHoldsTheRobotsAndSpotsOfItsTiers) {
  Launch();
  Rooms& rooms = *Rooms::Instance;
  ASSERT_EQ(rooms.rooms.size(), 8u);
  for (int room = 0; room < 8; ++room) {
    SCOPED_TRACE(room);
    State().roomId = room;
    int tiers = 0;
    // A zero marks the end of a room's tiers, except in the first column, where 0 is a proper last
    // robot id. The column bound is tested first, so the index stays inside the row.
    while (tiers < StatManager::tierColumns &&
           (tiers == 0 || StatManager::robotTiers[room][tiers] > 0)) {
      ++tiers;
    }
    engine::Node& view = *rooms.rooms[static_cast<size_t>(room)];
    // The table holds the last robot id of each tier, so the count is one more: room 2 ends with
    // robot 21 and has 22.
    EXPECT_EQ(view.FindChild("Robots")->ChildCount(),
              static_cast<size_t>(StatManager::robotTiers[room][tiers - 1] + 1));
    EXPECT_EQ(view.FindChild("Spots")->ChildCount(), static_cast<size_t>(tiers));
    EXPECT_EQ(view.FindChild("Conveyors")->ChildCount(), static_cast<size_t>(tiers));
    EXPECT_EQ(StatManager::shoeTiers[room][tiers - 1], 28);
  }
}

TEST_F(ProductionLine, OnlyTheCurrentRoomIsShown) {
  LaunchIn(2);
  for (int room = 0; room < 8; ++room) {
    EXPECT_EQ(At("**/Room" + std::to_string(room)).ActiveSelf(), room == 2) << room;
  }
  EXPECT_EQ(RobotLine().GetRobot(21), &At("**/Room2/Robots/#21"));
  // Ids are the robots' positions under the room's node, and one past the last gives null.
  EXPECT_EQ(RobotLine().GetRobot(22), nullptr);
}

TEST_F(ProductionLine, ThePoolStartsWithTwentyAndGrowsByTwentyWhenAllAreOut) {
  LaunchIn(0);
  ObjectPooler& pool = *ObjectPooler::Instance;
  State().robotActiveShoeId[0] = -1;
  EXPECT_EQ(pool.availableObjects.size(), 20u);
  std::vector<engine::Node*> out;
  // Taking the last of the twenty does not make the pool grow; the next request does.
  for (int i = 0; i < 20; ++i)
    out.push_back(pool.GetFromPool());
  EXPECT_TRUE(pool.availableObjects.empty());
  engine::Node* twentyFirst = pool.GetFromPool();
  EXPECT_TRUE(twentyFirst->ActiveSelf());
  // Twenty were added and one of them handed out. The parent holds the resting and the used ones
  // together, hence 40.
  EXPECT_EQ(pool.availableObjects.size(), 19u);
  EXPECT_EQ(pool.shoeParent->ChildCount(), 40u);
  // Longest-resting first.
  pool.AddToPool(out[3]);
  pool.AddToPool(out[1]);
  // The 19 left from the growth have rested longer than the two just returned, so they go first.
  for (int i = 0; i < 19; ++i)
    pool.GetFromPool();
  EXPECT_EQ(pool.GetFromPool(), out[3]);
  EXPECT_FALSE(out[1]->ActiveSelf());
}

TEST_F(ProductionLine, TheBoxReadsTheShoeIdFromTheIconsName) {
  struct Case {
    const char* name;
    std::optional<int> id;
  };
  for (const Case& c : std::vector<Case>{{"shoe17", 17},
                                         {"shoe0", 0},
                                         {"shoe28", 28},
                                         {"shoeshoe5", 5},
                                         {"shoe", std::nullopt},
                                         {"boot3", std::nullopt},
                                         {"shoe1x", std::nullopt}}) {
    // A doubled "shoe" is dropped whole, and what is left must be a number to its very end:
    // "shoe1x" and the bare "shoe" give no id.
    EXPECT_EQ(ShoeBox::ShoeIdOf(c.name), c.id) << c.name;
  }
  // Shoe 17 of room 0 goes to the spot whose range holds it: spot 3 (15 to 18).
  LaunchIn(0);
  // A spot without a level is locked and would count the shoe without selling it.
  State().shoeSpotLevels[3] = 1;
  Spots().AddShoe(17);
  EXPECT_EQ(State().shoeSpotsWarehouseAmounts[3][17], 1);
  EXPECT_EQ(State().shoeSpotActiveShoeId[3], 17);
}

TEST_F(ProductionLine, ASpotSellingOneShoeKeepsItUntilItRunsOutThenTakesTheLowest) {
  LaunchIn(0);
  State().robotActiveShoeId[0] = -1;
  ShoeSpots& spots = Spots();
  // Ends whatever the spot was selling, so that shoe 2 is the one on sale when the others arrive.
  spots.RemoveCurrentShoeSpotShoe(0);
  State().shoeSpotsWarehouseAmounts[0][0] = 0;
  State().shoeSpotsWarehouseAmounts[0][2] = 1;
  spots.SellShoe(0, 2, false);
  // They arrive as 3, 4, 1, so the first to come and the lowest id are different shoes.
  spots.AddShoe(3);
  spots.AddShoe(4);
  spots.AddShoe(1);
  EXPECT_EQ(State().shoeSpotActiveShoeId[0], 2);
  // A sale takes 8.9 s here, just enough to sell the single shoe 2.
  host_->Advance(8.9f);
  // Shoe 2 is gone: of 1, 3 and 4 the lowest id comes next.
  EXPECT_EQ(State().shoeSpotActiveShoeId[0], 1);
}

TEST_F(ProductionLine, BoxPilesAppearPastFiftyAndAHundredAndStay) {
  LaunchIn(0);
  State().robotActiveShoeId[0] = -1;
  engine::Node& box = At("**/Room0/Spots/#0/#0");
  // One more makes 50, which is not yet past fifty; the next makes 51 and shows the first pile.
  State().shoeSpotsWarehouseAmounts[0][0] = 49;
  Spots().AddShoe(0);
  EXPECT_FALSE(box.Child(0)->ActiveSelf());
  Spots().AddShoe(0);
  EXPECT_TRUE(box.Child(0)->ActiveSelf());
  EXPECT_FALSE(box.Child(1)->ActiveSelf());
  State().shoeSpotsWarehouseAmounts[0][0] = 100;
  // The piles go by the spot's whole stock: 100 of shoe 0 and one of shoe 1 make 101.
  Spots().AddShoe(1);
  EXPECT_TRUE(box.Child(1)->ActiveSelf());
  // Selling down to nothing hides neither.
  State().shoeSpotsWarehouseAmounts[0][0] = 1;
  State().shoeSpotsWarehouseAmounts[0][1] = 0;
  // Longer than two sales, so the one shoe left is sold.
  host_->Advance(20);
  EXPECT_TRUE(box.Child(0)->ActiveSelf());
  EXPECT_TRUE(box.Child(1)->ActiveSelf());
}

TEST_F(ProductionLine, AFreeLevelTakesNoCashOpensNoWindowAndPlaysNothing) {
  LaunchIn(0);
  host_->Audio().TakeEffects();
  State().cash = 10;
  // Spot 2 bought: its tier's first robot is the one a free level is given to.
  State().shoeSpotLevels[2] = 1;
  State().totalSpotsUnlocked = 1;
  RobotLine().RobotLevelUp(3, true);
  EXPECT_EQ(State().robotLevels[3], 1);
  EXPECT_EQ(State().cash, 10);
  EXPECT_FALSE(At("**/robotWindow").ActiveSelf());
  EXPECT_TRUE(host_->Audio().TakeEffects().empty());
  // The cash display still refreshed as a spend.
  EXPECT_EQ(At("HUD/moneyFillerAnim").GetAnimator()->LastPlayed(), "MoneyMinusCircle");
}

TEST_F(ProductionLine, LevelTenWhileMakingShowsBandTwoAndDoublesTheCycleUnderWay) {
  LaunchIn(0);
  State().robotLevels[0] = 9;
  State().cash = 1e9f;
  host_->Advance(1);  // into robot 0's first cycle
  RobotLine().RobotLevelUp(0, false);
  const RobotView& robot = RobotLine().View(0);
  EXPECT_FALSE(robot.bands[0]->ActiveSelf());
  EXPECT_TRUE(robot.bands[1]->ActiveSelf());
  // The band that comes into view has to take over the running state, or the robot would look idle
  // in the middle of a cycle.
  EXPECT_TRUE(robot.bands[1]->GetAnimator()->GetBool("inProduction"));
  // The wait under way was set at level 1's 9.78 s; its batch is two shoes.
  host_->Advance(8.8);
  // With the second before, 9.8 s of the cycle have passed, just over 9.78: the first shoe of the
  // batch is out, and the second follows within the next 0.35 s.
  EXPECT_TRUE(At("**/Room0/Shoes/#0").ActiveSelf());
  EXPECT_FALSE(At("**/Room0/Shoes/#1").ActiveSelf());
  host_->Advance(0.35);
  EXPECT_TRUE(At("**/Room0/Shoes/#1").ActiveSelf());
}

TEST_F(ProductionLine, TheLastLevelsShowMaxedWithNoButton) {
  LaunchIn(0);
  State().cash = 1e12f;
  State().robotLevels[0] = 29;
  // The window is opened before the level up, which therefore has to refresh it while it is
  // showing.
  RobotLine().ShowRobotWindow(0);
  RobotLine().RobotLevelUp(0, false);
  EXPECT_EQ(State().robotLevels[0], 30);
  EXPECT_EQ(Text("**/robotWindow/textUpgrade"), "Maxed");
  // The texts ending in 1 tell what the next level would bring, and after the last level they are
  // blank.
  EXPECT_EQ(Text("**/robotWindow/makeTime1"), "");
  EXPECT_EQ(Text("**/robotWindow/concurrent1"), "");
  EXPECT_FALSE(At("**/robotWindow/lvlUpBtn").ActiveSelf());
  EXPECT_FALSE(At("**/Room0/Robots/#0/looks/lvlUpIndicator").ActiveSelf());
  // Spots go on to level 50, where robots end at 30.
  State().shoeSpotLevels[0] = 49;
  Spots().ShowShoeSpotWindow(0);
  Spots().ShoeSpotLevelUp(0);
  EXPECT_EQ(Text("**/shoeSpotWindow/textUpgrade"), "Maxed");
  EXPECT_EQ(Text("**/shoeSpotWindow/sellTime1"), "");
  EXPECT_EQ(Text("**/shoeSpotWindow/bonusPrice1"), "");
  EXPECT_FALSE(At("**/shoeSpotWindow/lvlUpBtn").ActiveSelf());
  EXPECT_FALSE(At("**/Room0/Spots/#0/lvlUpIndicator").ActiveSelf());
}

TEST_F(ProductionLine, WindowTextsFollowTheLevelTheRoomAndTheLocale) {
  LaunchIn(1);
  RobotLine().ShowRobotWindow(0);
  // Tier numbers do not start over in each room: the first tier of room 1 reads 7.
  EXPECT_EQ(Text("**/robotWindow/tierText"), "Tier 7");
  State().shoeSpotLevels[0] = 9;
  Spots().ShowShoeSpotWindow(0);
  EXPECT_EQ(Text("**/shoeSpotWindow/sellTime"), "8.1");
  EXPECT_EQ(Text("**/shoeSpotWindow/sellTime1"), "8.0");
  // Level 10 not only shortens the sale from 8.1 to 8.0 s but also adds one to the concurrent
  // count.
  EXPECT_EQ(Text("**/shoeSpotWindow/concurrent1"), "+1");
  EXPECT_EQ(Text("**/shoeSpotWindow/bonusPrice"), "+18%");
  EXPECT_EQ(Text("**/shoeSpotWindow/bonusPrice1"), "+22%");
  engine::NumberFormat::SetCurrent(engine::NumberFormat::ForLocale("de"));
  // The texts are written when the window is shown, so it is shown again to take up the new
  // format.
  Spots().ShowShoeSpotWindow(0);
  EXPECT_EQ(Text("**/shoeSpotWindow/sellTime"), "8,1");
  // The format is shared by the whole program, so the default is put back for the tests that
  // follow.
  engine::NumberFormat::SetCurrent({});
}

TEST_F(ProductionLine, ARoomWithFourTiersIgnoresTiersFourAndFive) {
  LaunchIn(1);
  // A copy of the array, so later changes to the state do not reach it.
  std::array<int, 30> before = State().robotLevels;
  // Room 1 has tiers 0 to 3, so both calls name tiers that other rooms have and this one lacks.
  RobotLine().UpdateRobotState(4, true);
  RobotLine().UpdateRobotState(5, true);
  EXPECT_EQ(State().robotLevels, before);
}

TEST_F(ProductionLine, RobotsNeverWaitForTheirSpot) {
  LaunchIn(0);
  State().shoeSpotsWarehouseAmounts[0][0] = 100000;
  State().robotLevels[0] = 30;
  RobotLine().RemoveCurrentShoeSpotShoe(0);
  RobotLine().MakeShoe(0, 0);
  // These 47 s hold five sales of 8.9 s (44.5 s) but not a sixth (53.4 s). An eleventh batch, made
  // at 38.5 s, is still on the belt at the end.
  host_->Advance(3.5 * 10 + 12);
  // Ten batches of six, each credited on arrival (a belt ride takes about nine seconds); a
  // sale every 8.9 s took five.
  EXPECT_EQ(State().shoeSpotsWarehouseAmounts[0][0], 100000 + 60 - 5);
}

// A spot not bought takes nothing and sells nothing: a shoe that reaches it all the same is
// lost, and choosing a shoe at it starts no cycle. Even with stock set there by hand (a load
// puts such stock away), the choice once sold, failed at once, chose again and never ended.
TEST_F(ProductionLine, ASpotNotBoughtTakesNothingAndSellsNothing) {
  Launch();
  host_->Advance(3.5);
  Spots().AddShoe(12);
  EXPECT_EQ(State().shoeSpotsWarehouseAmounts[2][12], 0);
  State().shoeSpotsWarehouseAmounts[2][12] = 3;
  Spots().SellShoe(2, 12, true);
  EXPECT_EQ(State().shoeSpotActiveShoeId[2], -1);
  EXPECT_EQ(State().shoeSpotsWarehouseAmounts[2][12], 3);
  host_->Advance(30);
  EXPECT_FALSE(At("**/Room0/Spots/#2/selling").ActiveSelf());
}

// Stock at the most a count holds: arrivals stop there, the piles still show.
TEST_F(ProductionLine, StockAtTheTopOfItsRangeStaysThere) {
  LaunchIn(0);
  constexpr int kMost = CountLimits::ceiling;
  State().shoeSpotsWarehouseAmounts[0][1] = kMost;
  State().shoeSpotsWarehouseAmounts[0][2] = kMost;
  Spots().AddShoe(1);
  EXPECT_EQ(State().shoeSpotsWarehouseAmounts[0][1], kMost);
  EXPECT_TRUE(At("**/Room0/Spots/#0/box/pile2").ActiveSelf());
}

// Content that lacks a part the controllers drive fails loudly with the part's name, instead of
// a robot or spot that silently ignores it.
TEST_F(ProductionLine, AViewLackingAPartIsToldByName) {
  Launch();
  engine::Node& robot = At("**/Room0/Robots/#0");
  // Bound once as it is, so that the failure below can be put down to the renamed part alone.
  EXPECT_NO_THROW(RobotView::Bind(robot));
  At("**/Room0/Robots/#0/looks/band2").SetName("bandTwo");
  try {
    RobotView::Bind(robot);
    ADD_FAILURE() << "bound a robot without band2";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("has no part band2"), std::string::npos) << e.what();
  }
  engine::Node& spot = At("**/Room0/Spots/#0");
  // The part is one level down, inside selling, and its loss is still noticed.
  At("**/Room0/Spots/#0/selling/amount").SetName("count");
  EXPECT_THROW(SpotView::Bind(spot), engine::ContentError);
}

// Where each robot puts its shoes down is content: the side it ships to follows its room's rule,
// and the point, with the whole scatter along the belt, is its own tier's belt's to carry and no
// other's.
TEST_F(ProductionLine, EveryRobotPutsItsShoesOnItsOwnBeltOnItsRoomsSide) {
  Launch();
  // Indexed by the room number modulo 4, so rooms 0 and 4 share a rule. The robots listed ship to
  // the right, the others to the left.
  const std::set<int> rightSide[4] = {
      {0}, {1, 4, 5, 8, 9, 13, 14, 15}, {}, {1, 4, 5, 8, 9, 13, 14, 15}};
  for (int room = 0; room < 8; ++room) {
    SCOPED_TRACE(room);
    engine::Node& view = *Rooms::Instance->rooms[static_cast<size_t>(room)];
    view.SetActive(true);
    engine::Node& robots = *view.FindChild("Robots");
    engine::Node& conveyors = *view.FindChild("Conveyors");
    for (size_t r = 0; r < robots.ChildCount(); ++r) {
      engine::Node& robot = *robots.Child(r);
      engine::Node& drop = *robot.FindChild("drop");
      int id = static_cast<int>(r);
      EXPECT_EQ(drop.LocalPosition().x > 0, rightSide[room % 4].count(id) == 1) << "robot " << id;
      int tier = StatManager::RobotTierOfRobot(room, id);
      // The two ends of the scatter. The catch area is a rectangle, so if it holds both ends it
      // holds the points between them.
      for (int jitter : {-30, 29}) {
        drop.SetLocalPosition(drop.LocalPosition() + engine::Vec2{0, static_cast<float>(jitter)});
        for (size_t c = 0; c < conveyors.ChildCount(); ++c) {
          const auto* belt = conveyors.Child(c)->GetBehaviour<engine::Carrier>();
          // Belts lie in the reverse order of their tiers: of four belts, child 0 carries tier 3
          // and child 3 carries tier 0.
          int beltTier = static_cast<int>(conveyors.ChildCount() - 1 - c);
          engine::Vec2 at = drop.WorldPosition();
          // The catch area is given in the belt's own coordinates, so the drop point is brought
          // from world space into them.
          bool caught = engine::Rect{belt->catchCenter, belt->catchSize}.Contains(
              belt->GetNode().WorldToLocal(at));
          EXPECT_EQ(caught, beltTier == tier) << "robot " << id << " belt " << beltTier;
        }
        // Taken back before the next offset, which would otherwise add up to -30 + 29 = -1.
        drop.SetLocalPosition(drop.LocalPosition() - engine::Vec2{0, static_cast<float>(jitter)});
      }
    }
    // Leaves the rooms as the launch showed them, with room 0 alone visible.
    view.SetActive(room == 0);
  }
}

}  // namespace
}  // namespace game::testing
