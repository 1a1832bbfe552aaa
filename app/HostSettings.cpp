/*
 * Turns the parsed options into the settings a headless host is built from, filling the gaps an
 * option leaves. The start time is worked out first, because without --seed the seed is taken from
 * it.
 */
#include "app/HostSettings.h"

#include "engine/platform/DateTime.h"

namespace app {

namespace {

int64_t StartUtcTicks(const Options& options) {
  if (!options.clock) return engine::HeadlessClock::SystemUtcTicks();
  // Options::Parse has already refused a --clock text that does not parse, so the result can be
  // dereferenced without a test.
  int64_t local = engine::TicksFromCivil(*engine::ParseIsoDateTime(*options.clock));
  // This temporary clock only converts: a local 12:00 with a zone of +02:00 starts the game at
  // 10:00 UTC.
  return engine::HeadlessClock(0, options.utcOffsetSeconds).UtcFromLocal(local);
}

}  // namespace

engine::HeadlessHost::Settings HostSettings::From(const Options& options, const std::string& root,
                                                  const std::string& defaultDataDirectory) {
  engine::HeadlessHost::Settings settings;
  settings.contentDirectory = root + "/content";
  settings.spritesDirectory = root + "/assets/sprites";
  settings.dataDirectory = options.dataDirectory.value_or(defaultDataDirectory);
  settings.startUtcTicks = StartUtcTicks(options);
  settings.utcOffsetSeconds = options.utcOffsetSeconds;
  // With a fixed clock and zone and no --seed, each run therefore gets the same seed.
  settings.seed = options.seed.value_or(static_cast<uint64_t>(settings.startUtcTicks));
  settings.framesPerSecond = options.framesPerSecond;
  settings.firstScene = options.firstScene;
  // Headless, a size is the shape of the screen the layout is made for.
  if (options.width > 0 && options.height > 0) {
    settings.screenHeight = engine::ScreenLayout::HeightFor(static_cast<float>(options.width),
                                                            static_cast<float>(options.height));
  }
  settings.scriptedServices = options.scriptedServices;
  settings.localServices.displayName = options.playerName;
  engine::SignInStatus fails;
  if (options.signInFails && engine::ParseSignInStatus(*options.signInFails, fails))
    settings.localServices.failWith = fails;
  return settings;
}

}  // namespace app
