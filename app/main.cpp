/*
 * Turns the command line into one run of the game: it parses the options, finds the content root,
 * opens the script if one is named, and hands over to the headless or the window host. The result
 * is the process's exit status, 0 on success and 1 when the options, the content or a script
 * command failed.
 */
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "app/HeadlessScriptHost.h"
#include "app/HostSettings.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "engine/content/ContentError.h"
#include "engine/platform/NumberFormat.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/wiring/GameRegistry.h"
#ifdef SOLEMILL_WINDOW_HOST
#include "app/window/WindowApp.h"
#endif

namespace {

// Flushed line by line, so a program driving the game through a pipe gets each answer before it
// sends its next command.
void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

int RunHeadless(const app::Options& options, const std::string& root, std::istream& script) {
  engine::NumberFormat::SetCurrent(engine::NumberFormat::ForLocale(options.locale.value_or("en")));
  engine::BehaviourRegistry registry;
  game::GameRegistry::RegisterBehaviours(registry);

  app::HeadlessScriptHost host(
      app::HostSettings::From(options, root, app::GameRoot::DefaultDataDirectory()), registry);
  app::ScriptDriver driver(host, PrintLine);
  driver.SetEcho(options.echo);
  driver.Run(script);
  // A failed command does not stop the script, but it makes the whole run exit with 1.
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
  // Lives in main until the run is over, because the hosts read the script through a reference or
  // a pointer to it.
  std::ifstream file;
  if (options.script) {
    file.open(*options.script);
    if (!file) {
      PrintLine("error: cannot read script: " + *options.script);
      return 1;
    }
  }
  try {
    // Without --script the headless host reads its script from stdin.
    if (options.headless) return RunHeadless(options, *root, options.script ? file : std::cin);
#ifdef SOLEMILL_WINDOW_HOST
    // Unlike the headless host, the window host gets null without --script and does not fall back
    // to stdin.
    return app::WindowApp::Run(options, *root, options.script ? &file : nullptr, PrintLine);
#else
    PrintLine("error: this build has no window host; run with --headless");
    return 1;
#endif
  } catch (const engine::ContentError& e) {
    PrintLine(std::string("error: content: ") + e.what());
    return 1;
  }
}
