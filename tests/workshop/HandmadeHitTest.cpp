/*
 * Tests what one release of the marker does to the player's state. The distance between marker and
 * target decides between miss, hit and perfect hit, and that sets the experience, the shoes made
 * and the next combo. The combo isn't kept in the state: the caller passes it in and must feed
 * result.combo into the next release. Experience, level, stock and the new player flag do live in
 * the state, so releases on one state build on each other.
 */
#include "game/rules/workshop/HandmadeHit.h"

#include <gtest/gtest.h>

#include "engine/platform/SeededRandom.h"
#include "tests/workshop/NewGame.h"

namespace {

using game::HandmadeHit;

// Releases with the target at 40 and the marker `offset` units from it.
HandmadeHit::Result Release(game::GameState& state, float offset, int combo,
                            engine::Random& random) {
  // The combo counts the hits in a row before this release, so 0 makes it the first hit.
  return HandmadeHit(40 + offset, 40, combo).Apply(state, random);
}

TEST(HandmadeHitTest, WindowAndPerfectMiddleAreStrict) {
  struct Case {
    float offset;
    bool hit;
    bool perfect;
  };
  // Both limits are exclusive: a distance of 5 is no longer perfect and 18 is no longer a hit. A
  // first hit gives 5 experience, a perfect one 50 more, and these misses give 1.
  for (Case c : {Case{0, true, true},
                 {4.9f, true, true},
                 {-4.9f, true, true},
                 {5, true, false},
                 {-5, true, false},
                 {17.9f, true, false},
                 {-17.9f, true, false},
                 {18, false, false},
                 {-18, false, false},
                 {60, false, false}}) {
    game::GameState state = NewGame();
    engine::SeededRandom random(1);
    HandmadeHit::Result result = Release(state, c.offset, 0, random);
    EXPECT_EQ(result.hit, c.hit) << c.offset;
    EXPECT_EQ(result.perfect, c.perfect) << c.offset;
    EXPECT_EQ(result.expGain, c.hit ? (c.perfect ? 55 : 5) : 1) << c.offset;
    EXPECT_EQ(state.handmadeShoeAmounts[0], c.hit ? 1 : 0) << c.offset;
  }
}

TEST(HandmadeHitTest, MissEarnsAPointFromMinus80On) {
  struct Case {
    float marker;
    int gain;
  };
  // With the target at 100, even the closest marker, 250, is 150 away, so all rows miss. The
  // marker's own position decides the point: -80 still earns it, -80.5 doesn't. The incoming combo
  // of 4 has to drop to 0.
  for (Case c : {Case{-80, 1}, {-80.5f, 0}, {-200, 0}, {-79.5f, 1}, {250, 1}}) {
    game::GameState state = NewGame();
    engine::SeededRandom random(1);
    HandmadeHit::Result result = HandmadeHit(c.marker, 100, 4).Apply(state, random);
    EXPECT_FALSE(result.hit);
    EXPECT_EQ(result.combo, 0);
    EXPECT_EQ(result.expGain, c.gain) << c.marker;
    EXPECT_EQ(state.handmadeExp, c.gain) << c.marker;
    EXPECT_EQ(HandmadeHit::GainText(result), "+" + std::to_string(c.gain));
  }
}

TEST(HandmadeHitTest, NineInARowCountUpThenStartOver) {
  game::GameState state = NewGame();
  engine::SeededRandom random(7);
  int combo = 0;
  for (int hit = 1; hit <= 10; ++hit) {
    // An offset of 10 hits without being perfect, which keeps the extra 50 out of the sums.
    HandmadeHit::Result result = Release(state, 10, combo, random);
    combo = result.combo;
    int inRow = hit == 10 ? 1 : hit;
    EXPECT_EQ(result.expGain, 5 * inRow) << hit;
    // The ninth hit still pays 5 * 9 = 45 but hands back a combo of 0, so the tenth pays 5 again.
    EXPECT_EQ(result.combo, hit == 9 ? 0 : inRow) << hit;
    if (hit == 9) {
      EXPECT_EQ(result.comboLine, HandmadeHit::ComboLine::kSoPrecise);
    }
  }
  EXPECT_EQ(state.handmadeShoeAmounts[0], 10);
}

TEST(HandmadeHitTest, ComboRemarksComeByChance) {
  // Nice reflexes in 10 of 100 third hits, five in a row in 20 of 100 fifth hits.
  engine::SeededRandom random(2024);
  int third = 0;
  int fifth = 0;
  const int runs = 20000;
  for (int run = 0; run < runs; ++run) {
    // A fresh state per run stops experience from piling up into level-ups. The generator is
    // shared instead, so that its draws differ between runs.
    game::GameState state = NewGame();
    third += Release(state, 0, 2, random).comboLine == HandmadeHit::ComboLine::kNiceReflexes;
    fifth += Release(state, 0, 4, random).comboLine == HandmadeHit::ComboLine::kFiveInARow;
  }
  // At 20000 runs the spread is about 0.2 points here and 0.3 below, well inside the tolerances.
  EXPECT_NEAR(100.0 * third / runs, 10, 1);
  EXPECT_NEAR(100.0 * fifth / runs, 20, 1.5);
}

TEST(HandmadeHitTest, ShoesPerHitFollowTheLevel) {
  game::GameState state = NewGame();
  state.handmadeLevel = 7;
  state.handmadeActiveId = 3;
  engine::SeededRandom random(1);
  HandmadeHit::Result first = Release(state, 0, 0, random);
  EXPECT_TRUE(first.newItem);
  EXPECT_EQ(first.shoesMade, 8);
  HandmadeHit::Result second = Release(state, 0, 0, random);
  EXPECT_FALSE(second.newItem);
  EXPECT_EQ(state.handmadeShoeAmounts[3], 16);
}

TEST(HandmadeHitTest, LevelFifteenReachesTheTopAndStaysThere) {
  game::GameState state = NewGame();
  state.handmadeLevel = 15;
  // The third hit in a row, and perfect, gives 5 * 3 + 50 = 65, so 24990 becomes 25055 and passes
  // the 25000 needed.
  state.handmadeExp = 25000 - 10;
  engine::SeededRandom random(1);
  HandmadeHit::Result up = Release(state, 0, 2, random);
  EXPECT_EQ(up.expGain, 65);
  EXPECT_TRUE(up.levelUp);
  EXPECT_EQ(state.handmadeLevel, 16);
  EXPECT_EQ(state.handmadeExp, 0);
  EXPECT_FLOAT_EQ(HandmadeHit::ExperienceBar(state), 1);
  // A hit and a miss both have to leave the top level and its zero experience alone.
  for (float offset : {0.0f, 30.0f}) {
    HandmadeHit::Result after = Release(state, offset, 0, random);
    EXPECT_TRUE(after.maxed);
    EXPECT_FALSE(after.levelUp);
    EXPECT_EQ(HandmadeHit::GainText(after), "max");
    EXPECT_EQ(state.handmadeExp, 0);
    EXPECT_EQ(state.handmadeLevel, 16);
  }
}

TEST(HandmadeHitTest, OneLevelAtATimeAndTheBarCountsTowardsTheNext) {
  game::GameState state = NewGame();
  // A perfect first hit adds 55, and 1554 is enough for level 2.
  state.handmadeExp = 1499;
  engine::SeededRandom random(1);
  EXPECT_TRUE(Release(state, 0, 0, random).levelUp);
  EXPECT_EQ(state.handmadeLevel, 2);
  state.handmadeExp = 4500 / 2;
  EXPECT_FLOAT_EQ(HandmadeHit::ExperienceBar(state), 0.5f);
  EXPECT_FALSE(Release(state, 30, 0, random).levelUp);
}

TEST(HandmadeHitTest, OnlyANewPlayersFirstHitIsTheirFirstShoe) {
  game::GameState state = NewGame();
  state.newPlayer = true;
  engine::SeededRandom random(1);
  // A miss must not use up the flag; the first hit clears it.
  EXPECT_FALSE(Release(state, 40, 0, random).firstShoe);
  EXPECT_TRUE(state.newPlayer);
  EXPECT_TRUE(Release(state, 0, 0, random).firstShoe);
  EXPECT_FALSE(state.newPlayer);
  EXPECT_FALSE(Release(state, 0, 1, random).firstShoe);
}

}  // namespace
