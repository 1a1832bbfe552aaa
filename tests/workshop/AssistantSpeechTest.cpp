/*
 * Checks which line the assistant speaks for a given pick number. The tests set up a game state,
 * pass the pick in directly instead of drawing it, and compare the text. An empty string means
 * that the pick has nothing to say in that state.
 */
#include "game/rules/workshop/AssistantSpeech.h"

#include <gtest/gtest.h>

#include "game/rules/workshop/AssistantLines.h"
#include "tests/workshop/NewGame.h"

namespace {

using game::AssistantLines;
using game::AssistantSpeech;

TEST(AssistantSpeechTest, RoomZerosFirstShoesAlwaysGetTheSameLine) {
  for (int shoe : {0, 1, 2}) {
    game::GameState state = NewGame();
    state.handmadeActiveId = shoe;
    // In room 0 these shoes override the pick, so the whole range of k has to give one text.
    for (int k = 0; k < AssistantSpeech::kPicks; ++k) {
      EXPECT_EQ(AssistantSpeech::RandomLine(state, k, true), AssistantLines::manualShoes);
    }
  }
}

TEST(AssistantSpeechTest, EachPickAndItsCondition) {
  // Room 1 is used because in room 0 the starting shoe would answer with manualShoes whatever the
  // pick.
  game::GameState state = NewGame(1);
  state.idleLvl = 2;
  struct Case {
    int k;
    std::string line;
  };
  for (const Case& c : {Case{0, AssistantLines::openPrinter},
                        {1, AssistantLines::makeMoney},
                        {2, AssistantLines::completeOrders},
                        {3, AssistantLines::shoes},
                        {4, AssistantLines::doingGood},
                        {5, AssistantLines::money},
                        {6, AssistantLines::idleProduction},
                        {7, AssistantLines::betterFasterStronger},
                        {8, AssistantLines::flowerVase},
                        {9, AssistantLines::lookingGood}}) {
    EXPECT_EQ(AssistantSpeech::RandomLine(state, c.k, true), c.line) << c.k;
  }
  state.idleLvl = 3;
  EXPECT_EQ(AssistantSpeech::RandomLine(state, 0, false), "");
  EXPECT_EQ(AssistantSpeech::RandomLine(state, 6, false), "");
  state.idleLvl = 1;
  EXPECT_EQ(AssistantSpeech::RandomLine(state, 4, false), "");
}

TEST(AssistantSpeechTest, OrdersPickDependsOnWhatIsOpen) {
  game::GameState state = NewGame(0);
  state.handmadeActiveId = 5;
  // Shoe 0's starting order is open but shoe 5 has none, so the line is about changing shoes.
  EXPECT_EQ(AssistantSpeech::RandomLine(state, 2, false), AssistantLines::changeShoeFromPrinter);
  state.handmadeOrdersAmountTier[5] = 1;
  EXPECT_EQ(AssistantSpeech::RandomLine(state, 2, false), AssistantLines::completeOrders);
  // A tier of -1 means no order; this closes shoe 0's as well.
  state.handmadeOrdersAmountTier.fill(-1);
  EXPECT_EQ(AssistantSpeech::RandomLine(state, 2, false), "");
}

TEST(AssistantSpeechTest, LevelUpLineHasTwoLines) {
  EXPECT_EQ(AssistantLines::LevelUp(8), "Level Up!\n Now we make x8 shoes at the same time!");
}

}  // namespace
