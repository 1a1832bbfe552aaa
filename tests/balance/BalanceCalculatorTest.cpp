/*
 * Checks the calculator through its text interface: arguments go in as strings, and the printed
 * result or the error phrase is compared exactly. The fixture adds a Calc helper to BalanceTest,
 * whose InRoom and State prepare the game state that the formulas read. Tables hold the expected
 * results and errors, and further tests change the state between calls or take it away.
 */
#include "game/wiring/BalanceCalculator.h"

#include <set>

#include "BalanceTest.h"

using game::BalanceCalculator;

namespace {

class BalanceCalculatorTest : public BalanceTest {
 protected:
  std::string out_;
  std::string error_;

  // Both texts are emptied first, so what a test finds in them comes from this call and not from
  // an earlier one.
  bool Calc(const std::string& name, const std::vector<std::string>& args) {
    out_.clear();
    error_.clear();
    return BalanceCalculator::Calculate(name, args, out_, error_);
  }
};

// The expected text depends on the room as well as the arguments. Floats are compared as printed:
// 9.9999998e+10 is how the float nearest to 1e11 looks with nine digits. In the time case, 90061
// seconds are 25 * 3600 + 60 + 1, giving 25:01:01, with the hours running past 24.
struct CalcCase {
  int room;
  const char* name;
  std::vector<std::string> args;
  const char* expected;
};

// One case per name at least; results print as the driver prints numbers.
const CalcCase kResults[] = {
    {0, "StatManager.IdleShoeAmount", {}, "0"},
    {0, "StatManager.RoomDoorCost", {}, "9.9999998e+10"},
    {3, "StatManager.RoomDoorCost", {}, "4.99999997e+36"},
    {0, "StatManager.ShoeSpotLevelUpCost", {"1", "1"}, "24000"},
    {4, "StatManager.ShoeSpotLevelUpCost", {"0", "2"}, "360"},
    {0, "StatManager.ShoeSpotSellTimePerLvl", {"0", "1"}, "8.89999962"},
    {0, "StatManager.ShoeSpotBonusPercentagePerLvlPartial", {"49"}, "882"},
    {0, "StatManager.ShoeSpotConcurrentPerLvl", {"50"}, "6"},
    {0, "StatManager.RobotMakeTimePerLvl", {"0", "1"}, "9.78333378"},
    {0, "StatManager.RobotStatConcurrentPerLvl", {"30"}, "6"},
    {0, "StatManager.ShoeSellPrice", {"20"}, "156000"},
    {4, "StatManager.ShoeSellPrice", {"4"}, "468"},
    {0, "StatManager.BlueprintUnlockCost", {"24"}, "183568000"},
    {0, "StatManager.ShoeHasOrder", {"7"}, "false"},
    {1, "StatManager.ShoeHasOrder", {"7"}, "true"},
    {0, "StatManager.RobotLevelUpCost", {"4", "1"}, "250000"},
    {3, "StatManager.RobotLevelUpCost", {"11", "1"}, "4.99999968e+31"},
    {1, "StatManager.ShoeSpotOfShoe", {"13"}, "2"},
    {1, "StatManager.RobotTierOfRobot", {"6"}, "2"},
    {0, "ShoeSpots.ShoeSpotBonusPercentagePerLvl", {"40"}, "720"},
    {0, "Blueprinter.AddExtraVisualTier", {"3"}, "15"},
    {0, "Utils.SufixMoney", {"123456789"}, "123.46 mil"},
    {5, "Utils.SufixMoney", {"1234.5"}, "1,235 ugli"},
    {0, "Utils.SufixMoney", {"4.5e36"}, "4500.00 decil"},
    {0, "Utils.TimePrefix", {"90061"}, "25:01:01"},
};

TEST_F(BalanceCalculatorTest, EvaluatesEveryNameInTheCurrentRoom) {
  std::set<std::string> covered;
  for (const CalcCase& c : kResults) {
    InRoom(c.room);
    ASSERT_TRUE(Calc(c.name, c.args)) << c.name << ": " << error_;
    EXPECT_EQ(out_, c.expected) << c.name << " in room " << c.room;
    covered.insert(c.name);
  }
  // Compares the table with the calculator's own list, so a newly added name fails here until it
  // gets a case.
  for (const std::string& name : BalanceCalculator::Names()) {
    EXPECT_TRUE(covered.count(name)) << "no case for " << name;
  }
}

// The same call gives 0 in the table above and 60 once idleLvl is 3, so a result must not be
// cached. In the second check the skin bonus is simply added: 720 + 1100 = 1820.
TEST_F(BalanceCalculatorTest, ReadsTheGameStateAtEachCall) {
  State().idleLvl = 3;
  ASSERT_TRUE(Calc("StatManager.IdleShoeAmount", {}));
  EXPECT_EQ(out_, "60");
  State().spotSkinBonusTotal = 1100;
  ASSERT_TRUE(Calc("ShoeSpots.ShoeSpotBonusPercentagePerLvl", {"40"}));
  EXPECT_EQ(out_, "1820");
}

TEST_F(BalanceCalculatorTest, Errors) {
  struct ErrorCase {
    int room;
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  // The cases separate kinds of bad input: "1.5" is a number but not a whole one, 1e39 is beyond
  // the largest float (about 3.4e38), and 99999999999 is beyond a 32-bit int. Names need their
  // class prefix, and the last case has a valid shoe but a room the price formula does not cover.
  const ErrorCase cases[] = {
      {0, "StatManager.Nope", {}, "unknown calc name: StatManager.Nope"},
      {0, "ShoeSellPrice", {"1"}, "unknown calc name: ShoeSellPrice"},
      {0,
       "StatManager.ShoeSellPrice",
       {},
       "wrong argument count: StatManager.ShoeSellPrice takes 1"},
      {0,
       "StatManager.RoomDoorCost",
       {"1"},
       "wrong argument count: StatManager.RoomDoorCost takes 0"},
      {0,
       "StatManager.RobotLevelUpCost",
       {"4"},
       "wrong argument count: StatManager.RobotLevelUpCost takes 2"},
      {0, "StatManager.ShoeSellPrice", {"abc"}, "not a number: abc"},
      {0, "StatManager.ShoeSellPrice", {""}, "not a number: "},
      {0, "StatManager.ShoeSellPrice", {"1.5"}, "not a whole number: 1.5"},
      {0, "Utils.SufixMoney", {"12x"}, "not a number: 12x"},
      {0, "Utils.SufixMoney", {"nan"}, "not a number: nan"},
      {0, "Utils.SufixMoney", {"1e39"}, "out of range: 1e39"},
      {0, "Utils.TimePrefix", {"99999999999"}, "out of range: 99999999999"},
      {0, "StatManager.ShoeSellPrice", {"29"}, "out of range: 29"},
      {0, "StatManager.RobotLevelUpCost", {"22", "1"}, "out of range: 22"},
      {0, "StatManager.ShoeSpotLevelUpCost", {"-1", "1"}, "out of range: -1"},
      {0, "StatManager.RobotMakeTimePerLvl", {"6", "1"}, "out of range: 6"},
      {8, "StatManager.ShoeSellPrice", {"0"}, "room out of range: 8"},
  };
  for (const ErrorCase& c : cases) {
    InRoom(c.room);
    EXPECT_FALSE(Calc(c.name, c.args)) << c.name;
    EXPECT_EQ(error_, c.error) << c.name;
    // A refused call must leave the result text untouched, here still empty from Calc.
    EXPECT_TRUE(out_.empty()) << c.name;
  }
}

// Room 8 is refused for a shoe price, yet these two answer there. Their results can still differ
// by room: ShoeHasOrder for shoe 7 is false in room 0 and true here, and the money suffix is a
// different word.
TEST_F(BalanceCalculatorTest, FormulasThatIgnoreTheRoomWorkInAnyRoom) {
  InRoom(8);
  ASSERT_TRUE(Calc("StatManager.ShoeHasOrder", {"7"}));
  EXPECT_EQ(out_, "true");
  ASSERT_TRUE(Calc("Utils.SufixMoney", {"1e6"}));
  EXPECT_EQ(out_, "1.00 bigli");
}

TEST_F(BalanceCalculatorTest, NeedsAGameState) {
  game::SaveManager::Instance = nullptr;
  // This formula takes no arguments, so the missing game state is the only thing left to complain
  // about.
  EXPECT_FALSE(Calc("StatManager.IdleShoeAmount", {}));
  EXPECT_EQ(error_, "no game state");
}

}  // namespace
