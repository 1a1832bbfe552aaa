// The command line: every option sets what it says, and a value an option does not take is
// named in the error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace app {
namespace {

// All options go through one Parse call, which also shows that none swallows its neighbour:
// switches such as --echo stand directly before options that take a value. The seed is 2^64 - 1,
// the largest unsigned 64-bit number, so reading it through a signed type would not do. "Zoë"
// checks that a name outside ASCII comes through unchanged.
TEST(Options, EveryOptionSetsWhatItSays) {
  Options o;
  std::string error;
  ASSERT_TRUE(Options::Parse({"--headless",
                              "-h",
                              "--script",
                              "a.script",
                              "--echo",
                              "--data-dir",
                              "data",
                              "--root",
                              "r",
                              "--seed",
                              "18446744073709551615",
                              "--clock",
                              "2026-12-22T10:00:00",
                              "--utc-offset",
                              "-05:30",
                              "--locale",
                              "de",
                              "--fps",
                              "240",
                              "--scene",
                              "2",
                              "--screenshot",
                              "s.png",
                              "--after",
                              "1.5",
                              "--offscreen",
                              "--size",
                              "540x960",
                              "--font",
                              "f.ttf",
                              "--services",
                              "scripted",
                              "--player-name",
                              "Zoë",
                              "--sign-in-fails",
                              "NetworkError"},
                             o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.help);
  EXPECT_EQ(o.script, "a.script");
  EXPECT_TRUE(o.echo);
  EXPECT_EQ(o.dataDirectory, "data");
  EXPECT_EQ(o.root, "r");
  EXPECT_EQ(o.seed, 18446744073709551615u);
  EXPECT_EQ(o.clock, "2026-12-22T10:00:00");
  // The minus sign covers the minutes too: -05:30 is -(18000 + 1800) = -19800 seconds, not -16200.
  EXPECT_EQ(o.utcOffsetSeconds, -(5 * 3600 + 30 * 60));
  EXPECT_EQ(o.locale, "de");
  EXPECT_EQ(o.framesPerSecond, 240);
  EXPECT_EQ(o.firstScene, 2);
  EXPECT_EQ(o.screenshot, "s.png");
  // 1.5 has an exact binary form, so comparing with plain equality is sound here.
  EXPECT_EQ(o.screenshotAfter, 1.5);
  EXPECT_TRUE(o.offscreen);
  EXPECT_EQ(o.width, 540);
  EXPECT_EQ(o.height, 960);
  EXPECT_EQ(o.font, "f.ttf");
  EXPECT_TRUE(o.scriptedServices);
  EXPECT_EQ(o.playerName, "Zoë");
  EXPECT_EQ(o.signInFails, "NetworkError");
}

// An empty command line is valid. The second Parse reuses the same Options and shows that naming
// the local services gives the same result as leaving the option out.
TEST(Options, NothingGivenKeepsTheDefaults) {
  Options o;
  std::string error;
  ASSERT_TRUE(Options::Parse({}, o, error));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.framesPerSecond, 60);
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.scriptedServices);
  ASSERT_TRUE(Options::Parse({"--services", "local"}, o, error));
  EXPECT_FALSE(o.scriptedServices);
}

// Each case gives arguments that must be refused and the exact message expected, so a change of
// wording in the parser has to be made here as well.
TEST(Options, AValueAnOptionDoesNotTakeIsNamed) {
  struct Case {
    std::vector<std::string> arguments;
    const char* error;
  };
  // Several cases sit at an edge. Frame rates of 0 and 10001 are refused while 240 passes above,
  // and "inf" shows that a value strtod would accept is still no frame rate. "15x900" has the
  // right form but is refused, whereas "540" lacks the second number. "Success" is refused because
  // it is not a failure, and a bare word such as "extra" is reported as an unknown option.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option: --frobnicate"},
      {{"--headless", "extra"}, "unknown option: extra"},
      {{"--seed"}, "missing value for --seed"},
      {{"--seed", "-1"}, "not a number: -1"},
      {{"--seed", "12x"}, "not a number: 12x"},
      {{"--clock", "2026-13-01T00:00:00"}, "bad date: 2026-13-01T00:00:00"},
      {{"--utc-offset", "5"}, "bad zone: 5"},
      {{"--fps", "0"}, "not a frame rate: 0"},
      {{"--fps", "10001"}, "not a frame rate: 10001"},
      {{"--fps", "inf"}, "not a frame rate: inf"},
      {{"--scene", "-1"}, "not a scene number: -1"},
      {{"--after", "-2"}, "not a number: -2"},
      {{"--size", "15x900"}, "not a size (WIDTHxHEIGHT): 15x900"},
      {{"--size", "540"}, "not a size (WIDTHxHEIGHT): 540"},
      {{"--services", "remote"}, "not a services client (local or scripted): remote"},
      {{"--sign-in-fails", "Success"}, "not a sign-in failure: Success"},
      {{"--sign-in-fails", "Sad"}, "not a sign-in failure: Sad"},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case, so neither a setting nor a message left by an earlier one can
    // influence the next.
    Options o;
    std::string error;
    EXPECT_FALSE(Options::Parse(c.arguments, o, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace app
