/*
 * Reads the command line into Options in one pass from left to right. Flags with a value take the
 * next argument, and the number helpers accept a text only if it is used up to its last character.
 * Values are written as they are met, so a repeated flag overrides the earlier one and a failed
 * parse leaves the options partly filled.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/platform/DateTime.h"
#include "engine/platform/GameServices.h"

namespace app {

namespace {

// The end check refuses "60fps", where strtod stops at the "f". The finite check refuses "inf",
// "nan" and overflowing input such as "1e999", so callers need only compare ranges.
bool ParseDouble(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

// Unlike strtod, from_chars takes no leading space or plus sign. A number too large for int comes
// back as an error, not as a wrapped value.
bool ParseInt(const std::string& text, int& value) {
  auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && e == std::errc() && end == text.data() + text.size();
}

// "540x960": both sides whole and from 16 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first "x": "540x960x2" leaves "960x2" for the height, which ParseInt refuses.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  bool parsed = ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
  return parsed && width >= 16 && height >= 16 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* Options::Usage() {
  return "usage: solemill [--headless] [--script FILE] [--echo] [--data-dir DIR] [--seed N]\n"
         "                [--clock YYYY-MM-DDTHH:MM:SS] [--utc-offset +HH:MM] [--locale L]\n"
         "                [--fps N] [--root DIR] [--scene N] [--screenshot FILE [--after "
         "SECONDS]]\n"
         "                [--offscreen] [--size WIDTHxHEIGHT] [--font FILE.ttf]\n"
         "                [--services local|scripted] [--player-name NAME] [--sign-in-fails "
         "STATUS]\n";
}

bool Options::Parse(const std::vector<std::string>& arguments, Options& options,
                    std::string& error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Takes the next argument whatever it looks like, so "--script --echo" reads a script named
    // "--echo". Moving i on keeps the loop from treating the value as a flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        error = "missing value for " + flag;
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still fails.
      options.help = true;
    } else if (flag == "--script") {
      if (!value(text)) return false;
      options.script = text;
    } else if (flag == "--echo") {
      options.echo = true;
    } else if (flag == "--data-dir") {
      if (!value(text)) return false;
      options.dataDirectory = text;
    } else if (flag == "--root") {
      if (!value(text)) return false;
      options.root = text;
    } else if (flag == "--seed") {
      if (!value(text)) return false;
      // The type is unsigned: "-1" is refused, and so is a number past 64 bits.
      uint64_t seed = 0;
      auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (text.empty() || e != std::errc() || end != text.data() + text.size()) {
        error = "not a number: " + text;
        return false;
      }
      options.seed = seed;
    } else if (flag == "--clock") {
      if (!value(text)) return false;
      // HostSettings dereferences the parse of this text without checking it, so a bad date has to
      // be stopped here. It stays text because the offset needed to place it in UTC may come in a
      // later argument.
      if (!engine::ParseIsoDateTime(text)) {
        error = "bad date: " + text;
        return false;
      }
      options.clock = text;
    } else if (flag == "--utc-offset") {
      if (!value(text)) return false;
      std::optional<int> offset = engine::ParseUtcOffset(text);
      if (!offset) {
        error = "bad zone: " + text;
        return false;
      }
      options.utcOffsetSeconds = offset;
    } else if (flag == "--locale") {
      if (!value(text)) return false;
      options.locale = text;
    } else if (flag == "--fps") {
      if (!value(text)) return false;
      // Both ends are allowed: 1 and 10000 pass, 0.5 does not.
      if (!ParseDouble(text, options.framesPerSecond) || options.framesPerSecond < 1 ||
          options.framesPerSecond > 10000) {
        error = "not a frame rate: " + text;
        return false;
      }
    } else if (flag == "--scene") {
      if (!value(text)) return false;
      auto [end, e] = std::from_chars(text.data(), text.data() + text.size(), options.firstScene);
      if (text.empty() || e != std::errc() || end != text.data() + text.size() ||
          options.firstScene < 0) {
        error = "not a scene number: " + text;
        return false;
      }
    } else if (flag == "--screenshot") {
      if (!value(text)) return false;
      options.screenshot = text;
    } else if (flag == "--after") {
      if (!value(text)) return false;
      if (!ParseDouble(text, options.screenshotAfter) || options.screenshotAfter < 0) {
        error = "not a number: " + text;
        return false;
      }
    } else if (flag == "--offscreen") {
      options.offscreen = true;
    } else if (flag == "--font") {
      if (!value(text)) return false;
      options.font = text;
    } else if (flag == "--size") {
      if (!value(text)) return false;
      if (!ParseSize(text, options.width, options.height)) {
        error = "not a size (WIDTHxHEIGHT): " + text;
        return false;
      }
    } else if (flag == "--services") {
      if (!value(text)) return false;
      if (text != "local" && text != "scripted") {
        error = "not a services client (local or scripted): " + text;
        return false;
      }
      options.scriptedServices = text == "scripted";
    } else if (flag == "--player-name") {
      if (!value(text)) return false;
      options.playerName = text;
    } else if (flag == "--sign-in-fails") {
      if (!value(text)) return false;
      engine::SignInStatus status;
      // The name for success parses as a status but is no failure, so it is refused. The text is
      // kept and HostSettings parses it again.
      if (!engine::ParseSignInStatus(text, status) || status == engine::SignInStatus::kSuccess) {
        error = "not a sign-in failure: " + text;
        return false;
      }
      options.signInFails = text;
    } else {
      error = "unknown option: " + flag;
      return false;
    }
  }
  // Flags are checked one by one and not against each other.
  return true;
}

}  // namespace app
