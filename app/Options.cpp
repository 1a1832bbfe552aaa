/*
 * Walks the arguments once, looks each flag up in a table and lets that entry's setter check the
 * value and store it. The help text is built from the same table, so a new entry is parsed and
 * documented at once. Setters write straight into the caller's Options: a repeated flag replaces
 * the earlier value, and after a failure what earlier flags set stays set.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/platform/DateTime.h"
#include "engine/platform/GameServices.h"

namespace app {

namespace {

bool ParseDouble(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "60x" ends early and is refused. Empty
  // text needs its own test, since there the end matches without a number being read. "inf", "nan"
  // and overflowing text such as "1e999" fail the finite test.
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// The whole of `text` is a number of type T.
template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  // from_chars skips no spaces and takes no plus sign. It reads a minus only for signed types, so
  // "-1" is refused as a seed (unsigned) but read as a scene number. A number too large for T
  // comes back as an error.
  auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && e == std::errc() && end == text.data() + text.size();
}

// "540x960": both sides whole and from 16 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
  // height, which is not a whole number and fails.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  bool parsed = ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height);
  return parsed && width >= 16 && height >= 16 && width <= 16384 && height <= 16384;
}

// Sets what an option says; on a value it does not take, says why in `error`.
using Setter = bool (*)(Options&, const std::string& value, std::string& error);

// One option of the command line: its spelling, the value it takes (none for a switch), what
// --help says of it, and what it sets.
struct Option {
  const char* name;
  const char* alias;     // another spelling, or nullptr
  const char* argument;  // nullptr for a switch
  const char* help;
  // A switch gets an empty value. Returning false ends the parse, with the reason in error.
  Setter set;
};

// The false result lets a setter report a bad value and leave in one statement.
bool Fail(std::string& error, const char* what, const std::string& value) {
  error = what + value;
  return false;
}

// The order here is the order of the lines in --help. The setters capture nothing, which is what
// lets them convert to the plain function pointer of Setter.
const Option kOptions[] = {
    {"--headless", nullptr, nullptr, "no window: the script comes from --script or stdin",
     [](Options& o, const std::string&, std::string&) {
       o.headless = true;
       return true;
     }},
    {"--help", "-h", nullptr, "print these options",
     [](Options& o, const std::string&, std::string&) {
       o.help = true;
       return true;
     }},
    {"--script", nullptr, "FILE", "run the driver's commands of FILE",
     [](Options& o, const std::string& v, std::string&) {
       o.script = v;
       return true;
     }},
    {"--echo", nullptr, nullptr, "label each answer with the command that asked for it",
     [](Options& o, const std::string&, std::string&) {
       o.echo = true;
       return true;
     }},
    {"--data-dir", nullptr, "DIR", "the data directory (save file, preferences)",
     [](Options& o, const std::string& v, std::string&) {
       o.dataDirectory = v;
       return true;
     }},
    {"--root", nullptr, "DIR", "the folder holding content/ and assets/",
     [](Options& o, const std::string& v, std::string&) {
       o.root = v;
       return true;
     }},
    {"--seed", nullptr, "N", "seed of every random draw (default: from the clock)",
     [](Options& o, const std::string& v, std::string& error) {
       uint64_t seed = 0;
       if (!ParseWhole(v, seed)) return Fail(error, "not a number: ", v);
       o.seed = seed;
       return true;
     }},
    {"--clock", nullptr, "YYYY-MM-DDTHH:MM:SS",
     "the device's local time at start (default: the real clock)",
     [](Options& o, const std::string& v, std::string& error) {
       // The date is checked here but kept as text: turning it into UTC needs the zone, and
       // --utc-offset may come later on the command line.
       if (!engine::ParseIsoDateTime(v)) return Fail(error, "bad date: ", v);
       o.clock = v;
       return true;
     }},
    {"--utc-offset", nullptr, "+HH:MM", "the device's zone offset (default: the machine's zone)",
     [](Options& o, const std::string& v, std::string& error) {
       std::optional<int> offset = engine::ParseUtcOffset(v);
       if (!offset) return Fail(error, "bad zone: ", v);
       o.utcOffsetSeconds = offset;
       return true;
     }},
    {"--locale", nullptr, "L", "the number format: en 1,234.5, de 1.234,5, fr 1 234,5",
     [](Options& o, const std::string& v, std::string&) {
       o.locale = v;
       return true;
     }},
    {"--fps", nullptr, "N", "frames per real second, 1 to 10000 (default: 60)",
     [](Options& o, const std::string& v, std::string& error) {
       double fps = 0;
       if (!ParseDouble(v, fps) || fps < 1 || fps > 10000) {
         return Fail(error, "not a frame rate: ", v);
       }
       o.framesPerSecond = fps;
       return true;
     }},
    {"--scene", nullptr, "N", "the scene to start with: 0 boot, 1 main, 2 icon sheet",
     [](Options& o, const std::string& v, std::string& error) {
       int scene = 0;
       if (!ParseWhole(v, scene) || scene < 0) return Fail(error, "not a scene number: ", v);
       o.firstScene = scene;
       return true;
     }},
    {"--screenshot", nullptr, "FILE", "draw offscreen and write one picture as a PNG",
     [](Options& o, const std::string& v, std::string&) {
       o.screenshot = v;
       return true;
     }},
    {"--after", nullptr, "SECONDS", "the game's time before the picture is taken",
     [](Options& o, const std::string& v, std::string& error) {
       double seconds = 0;
       // Zero passes, so the picture can be asked for with no game time before it.
       if (!ParseDouble(v, seconds) || seconds < 0) return Fail(error, "not a number: ", v);
       o.screenshotAfter = seconds;
       return true;
     }},
    {"--offscreen", nullptr, nullptr, "draw into memory instead of a window",
     [](Options& o, const std::string&, std::string&) {
       o.offscreen = true;
       return true;
     }},
    {"--size", nullptr, "WIDTHxHEIGHT",
     "window points or picture pixels; headless, the screen's shape",
     [](Options& o, const std::string& v, std::string& error) {
       if (!ParseSize(v, o.width, o.height)) return Fail(error, "not a size (WIDTHxHEIGHT): ", v);
       return true;
     }},
    {"--font", nullptr, "FILE.ttf", "the labels' font",
     [](Options& o, const std::string& v, std::string&) {
       o.font = v;
       return true;
     }},
    {"--services", nullptr, "local|scripted", "the game-services client (default: local)",
     [](Options& o, const std::string& v, std::string& error) {
       if (v != "local" && v != "scripted") {
         return Fail(error, "not a services client (local or scripted): ", v);
       }
       // Assigned from the comparison, so a later "--services local" undoes an earlier "--services
       // scripted".
       o.scriptedServices = v == "scripted";
       return true;
     }},
    {"--player-name", nullptr, "NAME", "the local profile's display name",
     [](Options& o, const std::string& v, std::string&) {
       o.playerName = v;
       return true;
     }},
    {"--sign-in-fails", nullptr, "STATUS",
     "the local client answers every sign-in with this failure",
     [](Options& o, const std::string& v, std::string& error) {
       engine::SignInStatus status;
       // The success status is a name the parser knows, but it is no failure, so it is refused
       // too. The text is stored as given, and HostSettings parses it again.
       if (!engine::ParseSignInStatus(v, status) || status == engine::SignInStatus::kSuccess) {
         return Fail(error, "not a sign-in failure: ", v);
       }
       o.signInFails = v;
       return true;
     }},
};

// Matches the whole argument, so "--seed=5" is not found; the value has to be an argument of its
// own. The pointer refers to the static table and needs no release.
const Option* Find(const std::string& flag) {
  for (const Option& option : kOptions) {
    // The alias is tested for nullptr first, because a std::string must not be compared with a
    // null pointer.
    if (flag == option.name || (option.alias && flag == option.alias)) return &option;
  }
  return nullptr;
}

// Gives "-h, --help" or "--seed N". MakeUsage both measures and prints this text, which keeps its
// columns aligned.
std::string Spelling(const Option& option) {
  std::string text = option.name;
  if (option.alias) text = std::string(option.alias) + ", " + text;
  if (option.argument) text += std::string(" ") + option.argument;
  return text;
}

std::string MakeUsage() {
  // Two passes: the first finds the widest spelling, the second pads each one to that width plus
  // two. The widest is the --clock entry with 27 characters, so "--seed N" with 8 is followed by
  // 21 spaces.
  size_t widest = 0;
  for (const Option& option : kOptions)
    widest = std::max(widest, Spelling(option).size());
  std::string text = "usage: solemill [OPTION...]\n";
  for (const Option& option : kOptions) {
    const std::string spelling = Spelling(option);
    text += "  " + spelling + std::string(widest - spelling.size() + 2, ' ') + option.help + "\n";
  }
  return text;
}

}  // namespace

const char* Options::Usage() {
  // Built on the first call and kept until the program ends, so the returned pointer stays valid
  // for the caller.
  static const std::string usage = MakeUsage();
  return usage.c_str();
}

bool Options::Parse(const std::vector<std::string>& arguments, Options& options,
                    std::string& error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const Option* option = Find(flag);
    if (!option) {
      error = "unknown option: " + flag;
      return false;
    }
    std::string value;
    if (option->argument) {
      if (i + 1 >= arguments.size()) {
        error = "missing value for " + flag;
        return false;
      }
      // The next argument is the value whatever it looks like: "--script --echo" names a file
      // called --echo. Moving i on keeps it from being read as a flag as well.
      value = arguments[++i];
    }
    if (!option->set(options, value, error)) return false;
  }
  return true;
}

}  // namespace app
