/*
 * Checks saves carried as text: sound ones come back equal, unreadable ones are refused with a
 * reason, and readable but impossible ones are repaired. The Base64 layer is tested alone first,
 * then whole records go through ToText and FromText. Records are compared by SaveText, so a
 * mismatch shows the member that differs.
 */
#include <gtest/gtest.h>

#include "game/saving/SaveTransfer.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/SampleStates.h"
#include "tests/state/SaveText.h"

namespace game {
namespace {

TEST(SaveTransfer, Base64RoundTripsEveryLengthAndToleratesPastedLineBreaks) {
  std::string bytes;
  for (int length = 0; length < 40; ++length) {
    std::string back;
    ASSERT_TRUE(SaveTransfer::FromBase64(SaveTransfer::Base64(bytes), back)) << length;
    EXPECT_EQ(back, bytes);
    // Growing after the check makes the first round test empty input. The bytes run 200, 237, 18
    // (274 wrapped), so values above 127 are covered too.
    bytes += static_cast<char>(length * 37 + 200);
  }
  EXPECT_EQ(SaveTransfer::Base64("Mill"), "TWlsbA==");
  std::string back;
  ASSERT_TRUE(SaveTransfer::FromBase64(" TWls\r\nbA==\n", back));
  EXPECT_EQ(back, "Mill");
}

TEST(SaveTransfer, ASaveComesBackAsItWent) {
  for (const samples::Named& sample : samples::All()) {
    // Made playable first, so any repair reported below would be a change to a sound save.
    GameData playable = samples::Playable(sample.data);
    GameData back;
    std::string error;
    std::vector<StatePromises::Fix> repairs;
    ASSERT_TRUE(SaveTransfer::FromText(SaveTransfer::ToText(playable), back, error, repairs))
        << sample.name << ": " << error;
    EXPECT_EQ(SaveText(back), SaveText(playable)) << sample.name;
    EXPECT_TRUE(repairs.empty()) << sample.name;
  }
}

TEST(SaveTransfer, ADamagedTextIsRefusedWithAReason) {
  std::string good = SaveTransfer::ToText(samples::LateGame());
  // A letter of the class name "GameData" (bytes 92 to 99, letters 122 on): a changed count in
  // an array would still be a save.
  std::string flipped = good;
  // Letter 124 opens group 31, which holds bytes 93 to 95, so it carries the top six bits of byte
  // 93. Choosing between A and B guarantees a change.
  flipped[124] = flipped[124] == 'A' ? 'B' : 'A';
  struct Case {
    const char* damage;
    std::string text;
    const char* reason;
  };
  // Cutting 7 letters leaves a length that is no multiple of four, while the foreign character
  // keeps the length and spoils only the alphabet.
  const Case cases[] = {
      {"empty", "", "not a saved game"},
      {"cut short", good.substr(0, good.size() - 7), "not a saved game"},
      {"a foreign character", good.substr(0, 8) + "*" + good.substr(9), "not a saved game"},
      {"text after the padding", "TWlsbA==TW", "not a saved game"},
      {"something else encoded", SaveTransfer::Base64("hello, mill"), "no save the game can read"},
      {"a changed byte", flipped, "no save the game can read"},
      {"far too long", std::string(200000, 'A'), "too long"},
  };
  for (const Case& c : cases) {
    GameData data;
    std::string error;
    std::vector<StatePromises::Fix> repairs;
    EXPECT_FALSE(SaveTransfer::FromText(c.text, data, error, repairs)) << c.damage;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.damage << ": " << error;
  }
}

// A text that reads but holds a game no one could have is taken, put right as a file is.
TEST(SaveTransfer, AGameNoOneCouldHaveIsPutRightNotRefused) {
  GameData data;
  std::string error;
  std::vector<StatePromises::Fix> repairs;
  // The extremes go in without Playable, so the repair has to happen inside FromText.
  ASSERT_TRUE(
      SaveTransfer::FromText(SaveTransfer::ToText(samples::HighExtremes()), data, error, repairs))
      << error;
  EXPECT_FALSE(repairs.empty());
  EXPECT_EQ(StatePromises::Broken(data), "");
  EXPECT_EQ(SaveText(data), SaveText(samples::Playable(samples::HighExtremes())));
}

}  // namespace
}  // namespace game
