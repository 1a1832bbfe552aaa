#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/backends/headless/HeadlessHost.h"
#include "engine/platform/DateTime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The device clock of a host that runs frames faster than real time: the virtual clock moves
// with the frames, the machine's clock (a person playing) with the machine.
TEST(HeadlessHostClockTest, AWallClockFollowsTheMachineAndAVirtualOneTheFrames) {
  std::string pattern = (fs::temp_directory_path() / "clock-XXXXXX").string();
  std::string directory = mkdtemp(pattern.data());
  std::ofstream(directory + "/scenes.json") << R"({"scenes": ["empty.json"]})";
  std::ofstream(directory + "/empty.json") << R"({"objects": []})";
  BehaviourRegistry registry;
  const int64_t hour = 3600 * kTicksPerSecond;
  for (bool wall : {true, false}) {
    HeadlessHost::Settings settings;
    settings.contentDirectory = directory;
    settings.spritesDirectory = directory;
    settings.dataDirectory = directory + "/data";
    settings.startUtcTicks = HeadlessClock::SystemUtcTicks() - hour;
    settings.wallClock = wall;
    HeadlessHost host(settings, registry);
    host.Start();
    host.Advance(600);
    int64_t expected = wall ? HeadlessClock::SystemUtcTicks() : settings.startUtcTicks + hour / 6;
    EXPECT_NEAR(static_cast<double>(host.Clock().NowUtcTicks()), static_cast<double>(expected),
                static_cast<double>(5 * kTicksPerSecond))
        << (wall ? "wall clock" : "virtual clock");
  }
  fs::remove_all(directory);
}

}  // namespace
}  // namespace engine
