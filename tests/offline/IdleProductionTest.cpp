/*
 * Checks the figures of idle production and how they read: the amount held at a level, its long
 * and short label text, and the free hourglass uses a level brings.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Label.h"
#include "game/rules/hud/IdleProduction.h"

namespace game {
namespace {

TEST(IdleProduction, AmountIsTheCapPlusTheRobotSkins) {
  EXPECT_EQ(IdleProduction::Cap(1), 20);
  EXPECT_EQ(IdleProduction::Amount(2, 0), 40);
  // Three levels of 20 make 60, and the skins add 50.
  EXPECT_EQ(IdleProduction::Amount(3, 50), 110);
  // Twenty times this level passes the int range, so the amount is held at the largest int instead
  // of wrapping.
  EXPECT_EQ(IdleProduction::Amount(std::numeric_limits<int>::max(), 100),
            std::numeric_limits<int>::max());
}

TEST(IdleProduction, TextExpandedAndCollapsed) {
  EXPECT_EQ(IdleProduction::Text(40, false), "Idle Production: 40");
  EXPECT_EQ(IdleProduction::Text(40, true), "40");
}

TEST(IdleProduction, TheReversedLabelReadsTheRightWayRound) {
  // The label is handed the text back to front and presents it as the player reads it.
  engine::Label label;
  label.reversed = true;
  label.text = engine::Label::Reversed(IdleProduction::Text(40, false));
  EXPECT_EQ(label.text, "04 :noitcudorP eldI");
  EXPECT_EQ(label.DisplayText(), "Idle Production: 40");
  label.text = engine::Label::Reversed(IdleProduction::Text(40, true));
  EXPECT_EQ(label.text, "04");
  EXPECT_EQ(label.DisplayText(), "40");
}

TEST(IdleProduction, FreeHourglassUsesAtTheMilestones) {
  // The index is the level, and 16 to 31 repeat the first sixteen: level 18 gives 2, as level 2
  // does.
  const int uses[32] = {0, 0, 2, 0, 0, 1, 0, 1, 0, 1, 0, 0, 2, 0, 1, 3,
                        0, 0, 2, 0, 0, 1, 0, 1, 0, 1, 0, 0, 2, 0, 1, 3};
  for (int level = 0; level < 32; ++level)
    EXPECT_EQ(IdleProduction::FreeHourglassUses(level), uses[level]) << level;
  EXPECT_EQ(IdleProduction::FreeHourglassUses(32), 0);
  EXPECT_EQ(IdleProduction::FreeHourglassUses(100), 0);
}

}  // namespace
}  // namespace game
