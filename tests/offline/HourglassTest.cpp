#include <gtest/gtest.h>

#include "../startup/GameHost.h"
#include "engine/Engine.h"
#include "game/controllers/Hourglass.h"

namespace game::testing {
namespace {

class HourglassInPlay : public GameHost {
 protected:
  Hourglass& Glass() { return *Engine().FindBehaviour<Hourglass>(); }
};

TEST_F(HourglassInPlay, LeavingTheRoomMidwayRunsTheNextAtNormalSpeed) {
  Launch();
  host_->Advance(3.5);
  State().hourglassAmount = 1;
  Glass().UseHourglass();
  host_->Advance(10);
  ASSERT_EQ(Engine().GetTimeScale(), 5.0f);
  // The room change loads the scenes again: the speed-up ends with them, the use is spent.
  ReloadThroughBoot();
  EXPECT_EQ(Engine().GetTimeScale(), 1.0f);
  host_->Advance(70);
  EXPECT_EQ(Engine().GetTimeScale(), 1.0f);
  EXPECT_EQ(State().hourglassAmount, 0);
  EXPECT_FALSE(Glass().hourglassActive);
}

}  // namespace
}  // namespace game::testing
