#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of solemill.
struct Options {
  bool headless = false;
  bool help = false;
  std::optional<std::string> script;
  bool echo = false;  // label each answer with the command line that asked for it
  std::optional<std::string> dataDirectory;
  std::optional<uint64_t> seed;
  std::optional<std::string> clock;  // local "YYYY-MM-DDTHH:MM:SS"
  std::optional<int> utcOffsetSeconds;
  std::optional<std::string> locale;
  double framesPerSecond = 60;
  int firstScene = 0;               // build index of the scene the app starts with
  std::optional<std::string> root;  // the folder holding content/ and assets/
  std::optional<std::string> screenshot;
  double screenshotAfter = 0;
  bool offscreen = false;           // draw into memory instead of a window
  std::optional<std::string> font;  // the label font file
  int width = 0;                    // window points or picture pixels; 0 for the default
  int height = 0;
  bool scriptedServices = false;           // --services scripted (local otherwise)
  std::optional<std::string> playerName;   // the local profile's display name
  std::optional<std::string> signInFails;  // a sign-in status name every sign-in answers

  // Reads the arguments; on failure `error` names the problem.
  static bool Parse(const std::vector<std::string>& arguments, Options& options,
                    std::string& error);
  // What --help prints: every option with its value and what it does, from the one table of
  // options that Parse reads.
  static const char* Usage();
};

}  // namespace app
