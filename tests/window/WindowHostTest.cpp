/*
 * Runs the program with small scripts in its window, offscreen and headless, and checks the exit
 * status, the printed text and the pictures it writes. The fixture puts each script into a scratch
 * directory and builds the argument for a run's data directory; the tests join these into a
 * command line and inspect the finished run. The pop-up test at the end starts no program: it
 * drives the game in its own process and looks at the colours of one picture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "OffscreenGame.h"
#include "PictureCheck.h"
#include "ProgramRun.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/sdl/PngFile.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "game/controllers/common/PopUpPanel.h"
#include "game/wiring/GameRegistry.h"

namespace window_test {
namespace {

// The same settings for every run, so runs can be compared line by line.
const char* const kFixed = " --seed 11 --clock 2024-05-01T10:00:00 --utc-offset +02:00 --locale en";

// The waits add up: the loader is asked about at 1 s, at 3.5 s and again straight after the
// restart. The test looks for the loading text in the output, so the step that reads the loader's
// text has to stay.
const char* const kScript =
    "wait 1\n"
    "get **/loader active\n"
    "get **/loader/text text\n"
    "wait 2.5\n"
    "get **/loader active\n"
    "state ShoeSpots.finishedSetup\n"
    "pause\n"
    "resume\n"
    "wait 0.25\n"
    "sounds\n"
    "restart\n"
    "get **/loader active\n";

class WindowHostTest : public ::testing::Test {
 protected:
  // The stream is a temporary, closed at the end of its statement, so the file is complete before
  // a program is started on it. Writing to a name again replaces the old script, as the shot test
  // does on its second pass.
  std::string WriteScript(const std::string& name, const std::string& text) {
    std::string file = scratch_.Path() + "/" + name;
    std::ofstream(file) << text;
    return file;
  }
  // The leading blank lets the result be appended to other arguments, and the quotes keep a path
  // with blanks in one piece.
  std::string DataDirectory(const std::string& name) {
    return " --data-dir '" + scratch_.Path() + "/" + name + "'";
  }

  // GoogleTest builds a new fixture for each test, so names such as "h" can be used again in
  // another test.
  ScratchDirectory scratch_;
};

TEST_F(WindowHostTest, AScriptPrintsTheSameInTheWindowInMemoryAndHeadless) {
  std::string script = " --script '" + WriteScript("run.txt", kScript) + "'";
  ProgramRun headless =
      ProgramRun::Solemill("", "--headless" + script + DataDirectory("h") + kFixed);
  // The other two runs are measured against this output, so a failure here ends the test. The
  // check after it rules out outputs that agree only because they are empty.
  ASSERT_EQ(headless.status, 0) << headless.output;
  ASSERT_NE(headless.output.find("Loading the factory..."), std::string::npos);
  // No audio device here: the window plays its sounds into silence.
  ProgramRun window = ProgramRun::Solemill("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nowhere",
                                           script + DataDirectory("w") + kFixed);
  EXPECT_EQ(window.status, 0) << window.output;
  EXPECT_EQ(window.output, headless.output);
  ProgramRun memory =
      ProgramRun::Solemill("", "--offscreen" + script + DataDirectory("m") + kFixed);
  EXPECT_EQ(memory.status, 0) << memory.output;
  EXPECT_EQ(memory.output, headless.output);
}

TEST_F(WindowHostTest, ShotWritesThePictureInTheWindowAndInMemory) {
  for (const char* host : {"window", "memory"}) {
    std::string picture = scratch_.Picture(std::string("shot-") + host + ".png");
    std::string script = WriteScript("shot.txt", "wait 0.5\nshot " + picture + "\n");
    bool window = std::string(host) == "window";
    ProgramRun run = ProgramRun::Solemill(
        window ? "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy" : "",
        std::string(window ? "" : "--offscreen ") + "--size 270x480 --script '" + script + "'" +
            DataDirectory(host) + kFixed);
    EXPECT_EQ(run.status, 0) << host << ": " << run.output;
    std::optional<engine::Picture> shot = engine::PngFile::Load(picture);
    // A missing or unreadable picture has to stop the test here, as the lines below dereference
    // it.
    ASSERT_TRUE(shot) << host;
    EXPECT_EQ(shot->width, 270) << host;
    EXPECT_GT(PictureCheck(*shot).Colours(), 50u) << host;
  }
  // Headless there are no pixels to take.
  std::string script = WriteScript("headless.txt", "shot " + scratch_.Path() + "/none.png\n");
  ProgramRun headless = ProgramRun::Solemill(
      "", "--headless --script '" + script + "'" + DataDirectory("h") + kFixed);
  EXPECT_EQ(headless.status, 1);
  // Searching backwards from position 0 can only match at the very start, so this means "begins
  // with"; the rest of the message is free.
  EXPECT_EQ(headless.output.rfind("error: shot needs the window", 0), 0u) << headless.output;
}

TEST_F(WindowHostTest, SaysInOneLineWhatIsMissing) {
  std::string script = WriteScript("none.txt", "");
  struct Case {
    const char* what;
    std::string environment;
    std::string arguments;
    const char* says;
  };
  // Plain assignments can set a variable but not remove one, hence env -u for the display.
  const Case cases[] = {
      {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "",
       "error: no display to open the window on"},
      {"no font", "SOLEMILL_FONT=/nowhere/font.ttf", "--screenshot '" + scratch_.Path() + "/x.png'",
       "error: no font file at /nowhere/font.ttf"},
      {"a script for the picture", "", "--screenshot x.png --script '" + script + "'",
       "error: --screenshot takes no script"},
  };
  for (const Case& c : cases) {
    ProgramRun run = ProgramRun::Solemill(c.environment, c.arguments + DataDirectory("d"));
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.Lines(), 1) << c.what << ": " << run.output;
    EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << c.what << ": " << run.output;
  }
  // The headless host needs neither.
  ProgramRun headless =
      ProgramRun::Solemill("env -u DISPLAY SDL_VIDEODRIVER=x11 SOLEMILL_FONT=/nowhere/font.ttf",
                           "--headless --script '" + script + "'" + DataDirectory("h"));
  EXPECT_EQ(headless.status, 0) << headless.output;
  EXPECT_EQ(headless.output, "");
}

// The pop-up box drawn over the factory: paper, its amber edge and the message's dark letters.
TEST(PopUpPictureTest, TheMessageBoxShowsOverTheFactory) {
  // Declared before the game, so it is destroyed after it and the data directory's owner outlives
  // the game using it.
  ScratchDirectory scratch;
  OffscreenGame game(scratch.Path() + "/data");
  std::string error;
  ASSERT_TRUE(game.Start(error)) << error;
  engine::HeadlessHost& host = game.Host();
  host.Advance(4);
  host.GetEngine().FindBehaviour<game::PopUpPanel>()->PopUpMsg("Signed in as Player");
  host.Advance(0.5);
  engine::Picture picture = game.Shot(scratch.Picture("popup.png"));

  PictureCheck check(picture);
  EXPECT_TRUE(PictureCheck::Near(check.At({940, 330}), {252, 245, 232}, 12))
      << PictureCheck::Describe(check.At({940, 330}));
  EXPECT_TRUE(PictureCheck::Near(check.At({120, 250}), {255, 182, 39}, 12))
      << PictureCheck::Describe(check.At({120, 250}));
  // The rectangle is given by centre and size: x from 240 to 940, y from 300 to 360. More than a
  // twentieth of it must be close to the letters' colour.
  EXPECT_GT(check.Share({{590, 330}, {700, 60}}, {59, 47, 42}, 40), 0.05);
}

}  // namespace
}  // namespace window_test
