// Sound through SDL2_mixer on a machine without a usable audio device: every call still works
// and the game is silent, with the listener volume kept for when it is read.
#include "engine/backends/sdl/MixerAudio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace window_test {
namespace {

TEST(MixerAudio, WithNoAudioDeviceEverythingWorksSilently) {
  const char* before = getenv("SDL_AUDIODRIVER");
  std::string kept = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  {
    engine::MixerAudio audio(std::string(SOLEMILL_SOURCE_DIR) + "/assets/sounds");
    EXPECT_FALSE(audio.HasDevice());
    audio.PlayMusic("music", true);
    audio.PlayEffect("click", 0.3f);
    audio.PlayEffect("no-such-clip", 1);
    audio.SetListenerVolume(0);
    EXPECT_EQ(audio.ListenerVolume(), 0);
    audio.StopEffects();
  }
  if (before) {
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace window_test
