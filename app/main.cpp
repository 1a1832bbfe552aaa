#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "app/HeadlessScriptHost.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "engine/content/ContentError.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/NumberFormat.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/shell/GameRegistry.h"

namespace {

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int64_t StartUtcTicks(const app::Options& options) {
  if (!options.clock) return engine::HeadlessClock::SystemUtcTicks();
  int64_t local = engine::TicksFromCivil(*engine::ParseIsoDateTime(*options.clock));
  return engine::HeadlessClock(0, options.utcOffsetSeconds).UtcFromLocal(local);
}

int RunHeadless(const app::Options& options, const std::string& root) {
  std::ifstream file;
  if (options.script) {
    file.open(*options.script);
    if (!file) {
      PrintLine("error: cannot read script: " + *options.script);
      return 1;
    }
  }
  engine::NumberFormat::SetCurrent(engine::NumberFormat::ForLocale(options.locale.value_or("en")));
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);

  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = root + "/content";
  settings.spritesDirectory = root + "/assets/sprites";
  settings.dataDirectory = options.dataDirectory.value_or(app::GameRoot::DefaultDataDirectory());
  settings.startUtcTicks = StartUtcTicks(options);
  settings.utcOffsetSeconds = options.utcOffsetSeconds;
  settings.seed = options.seed.value_or(static_cast<uint64_t>(settings.startUtcTicks));
  settings.framesPerSecond = options.framesPerSecond;

  app::HeadlessScriptHost host(settings, registry);
  app::ScriptDriver driver(host, PrintLine);
  driver.Run(options.script ? static_cast<std::istream&>(file) : std::cin);
  return driver.HadErrors() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  app::Options options;
  std::string error;
  if (!app::Options::Parse(arguments, options, error)) {
    PrintLine("error: " + error);
    std::fputs(app::Options::Usage(), stderr);
    return 1;
  }
  if (options.help) {
    std::fputs(app::Options::Usage(), stdout);
    return 0;
  }
  std::optional<std::string> root = app::GameRoot::Find(options.root);
  if (!root) {
    PrintLine("error: cannot find the game's content (set --root or SOLEMILL_ROOT)");
    return 1;
  }
  try {
    if (!options.headless) {
      PrintLine("error: this build has no window host yet; run with --headless");
      return 1;
    }
    return RunHeadless(options, *root);
  } catch (const engine::ContentError& e) {
    PrintLine(std::string("error: content: ") + e.what());
    return 1;
  }
}
