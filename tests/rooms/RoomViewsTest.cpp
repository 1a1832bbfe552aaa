// The rooms' doors and shelves in the real main scene: every room has them whole, a part the
// game drives that is missing is told by name, and the bonus box lands on its shelf.
#include <gtest/gtest.h>

#include <string>

#include "../startup/GameHost.h"
#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Node.h"
#include "game/controllers/AdBox.h"
#include "game/controllers/Rooms.h"
#include "game/state/savefile/Limits.h"
#include "game/views/DoorView.h"

namespace game::testing {
namespace {

class RoomViews : public GameHost {};

TEST_F(RoomViews, EveryRoomHasItsDoorPostersTrophiesAndShelf) {
  Launch();
  host_->Advance(1);
  for (int room = 0; room < Limits::rooms; ++room) {
    SCOPED_TRACE(room);
    engine::Node& view = *Rooms::Instance->rooms[static_cast<size_t>(room)];
    engine::Node* door = view.FindChild("Door");
    ASSERT_NE(door, nullptr);
    DoorView bound = DoorView::Bind(*door);
    for (engine::Node* poster : bound.posters)
      EXPECT_FALSE(poster->ActiveSelf()) << poster->PathName() << " hangs before it is chosen";
    engine::Node* trophies = view.Find("Shelves/trophies");
    ASSERT_NE(trophies, nullptr);
    EXPECT_EQ(trophies->ChildCount(), static_cast<size_t>(Limits::rooms - 1));
    EXPECT_NE(view.Find("Shelves/adsContent"), nullptr);
  }
}

TEST_F(RoomViews, ADoorLackingAPartIsToldByName) {
  Launch();
  engine::Node& door = At("**/Room0/Door");
  At("**/Room0/Door/endSign").SetName("sign");
  try {
    DoorView::Bind(door);
    ADD_FAILURE() << "bound a door without its end sign";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("has no part endSign"), std::string::npos) << e.what();
  }
}

// The box is put at (-207, -920) in the shelf layer: that is the middle of the bottom board.
TEST_F(RoomViews, TheBoxStandsOnTheBottomBoardOfEveryRoomsShelves) {
  Launch();
  AdBox& box = *Engine().FindBehaviour<AdBox>();
  for (int room = 0; room < Limits::rooms; ++room) {
    SCOPED_TRACE(room);
    engine::Node& view = *Rooms::Instance->rooms[static_cast<size_t>(room)];
    engine::Node& layer = *view.Find("Shelves/adsContent");
    engine::Node& shelves = *view.Find("Shelves");
    engine::Node& placed = Engine().Instantiate(*box.adBoxPref, layer);
    placed.SetLocalPosition({-207, -920});
    Engine().SyncVisuals();
    engine::Rect shelf = shelves.WorldRect();
    // The crate itself, inside its larger touch target.
    engine::Rect crate = placed.Find("crate")->WorldRect();
    EXPECT_NEAR(crate.center.x, shelf.center.x, 0.5);
    // Below the top board (its underside 72 from the shelves' top), standing on the bottom
    // board (whose top is 150 down, 10 above the shelves' foot).
    EXPECT_GE(crate.Top(), shelf.Top() + 72);
    EXPECT_NEAR(crate.Bottom(), shelf.Top() + 152, 2);
    Engine().Destroy(placed);
  }
}

}  // namespace
}  // namespace game::testing
