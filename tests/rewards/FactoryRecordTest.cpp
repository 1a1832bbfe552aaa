// The factory's record's texts from saved values: durations, grouped counts, each room's
// cash in its own money and the day it was reached.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/DateTime.h"
#include "game/rules/hud/FactoryRecord.h"
#include "game/state/savefile/LastDate.h"

namespace game {
namespace {

TEST(FactoryRecord, EveryRecordIsShownFromItsSavedValue) {
  GameData data;
  data.roomId = 2;
  data.timePlayed = 3725.9;
  data.timeAwayCollected = 90061;
  data.shoesMadeByRobots = 12345678901;
  data.shoesMadeByHand = 999;
  data.shoesSold = 1000;
  data.ordersSent = 7;
  data.bestCombo = 12;
  data.goalsReached[0] = data.goalsReached[5] = data.goalsReached[63] = true;
  data.cashEarned[0] = 1234;
  data.cashEarned[5] = 4.5e33;
  engine::CivilTime reached;
  reached.year = 2027;
  reached.month = 1;
  reached.day = 2;
  reached.hour = 23;
  data.roomReachedAt[1] = engine::TicksFromCivil(reached);
  // Read in a zone two hours east: late on the 2nd is the 3rd there.
  static constexpr int64_t kEast = int64_t{2} * 3600 * LastDate::kTicksPerSecond;
  std::map<std::string, std::string> shown;
  for (const FactoryRecord::Line& line :
       FactoryRecord::Lines(data, [](int64_t utc) { return utc + kEast; }))
    shown[line.name] = line.text;

  const std::map<std::string, std::string> expected = {
      {"timePlayed", "01:02:05"},
      {"timeAwayCollected", "25:01:01"},
      {"shoesMadeByRobots", "12,345,678,901"},
      {"shoesMadeByHand", "999"},
      {"shoesSold", "1,000"},
      {"ordersSent", "7"},
      {"bestCombo", "12"},
      {"goalsReached", "3"},
      {"cashEarned0", "1,234"},
      {"cashEarned5", "4.50 dekabli"},
      {"cashEarned7", "0 ugli"},
      {"roomReachedAt0", "Reached"},
      {"roomReachedAt1", "3 Jan 2027"},
      {"roomReachedAt2", "Reached"},
      {"roomReachedAt3", "Not yet"},
  };
  for (const auto& [name, text] : expected)
    EXPECT_EQ(shown[name], text) << name;
  EXPECT_EQ(shown.size(), 8u + 2u * Limits::rooms);
}

}  // namespace
}  // namespace game
