// The sound clips the game names are there, short, and mixed so the most frequent (the click
// of every button) is the quietest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/controllers/common/AudioManager.h"

namespace game {
namespace {

struct Clip {
  int rate = 0, channels = 0, bits = 0;
  std::vector<int16_t> samples;
  double Seconds() const { return static_cast<double>(samples.size()) / rate; }
  double Rms() const {
    double sum = 0;
    for (int16_t s : samples)
      sum += static_cast<double>(s) * s;
    return std::sqrt(sum / samples.size()) / 32768;
  }
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

// A RIFF WAV file's format and 16-bit samples; an empty clip when it is not one.
Clip Read(const std::string& name) {
  std::ifstream in(std::string(SOLEMILL_SOURCE_DIR) + "/assets/sounds/" + name + ".wav",
                   std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Clip clip;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return clip;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string id = bytes.substr(at, 4);
    uint32_t size = Le(bytes, at + 4, 4);
    if (at + 8 + size > bytes.size()) break;
    if (id == "fmt ") {
      clip.channels = static_cast<int>(Le(bytes, at + 10, 2));
      clip.rate = static_cast<int>(Le(bytes, at + 12, 4));
      clip.bits = static_cast<int>(Le(bytes, at + 22, 2));
    } else if (id == "data") {
      clip.samples.resize(size / 2);
      std::memcpy(clip.samples.data(), bytes.data() + at + 8, clip.samples.size() * 2);
    }
    at += 8 + size + (size & 1);
  }
  return clip;
}

TEST(SoundClips, EveryClipTheGameNamesIsAShortMonoWavAndTheClickIsTheSoftest) {
  AudioManager names;
  std::vector<std::string> effects = {
      names.click,           names.trash,    names.makeHandmadeShoe, names.robotMakeNewShoe,
      names.unlockBlueprint, names.slowDown, names.speedUp,          names.wallSlideIn,
      names.wallSlideOut};
  Clip click = Read(names.click);
  for (const std::string& name : effects) {
    Clip clip = Read(name);
    ASSERT_FALSE(clip.samples.empty()) << name;
    EXPECT_EQ(clip.rate, 22050) << name;
    EXPECT_EQ(clip.channels, 1) << name;
    EXPECT_EQ(clip.bits, 16) << name;
    EXPECT_LE(clip.Seconds(), 1.0) << name;
    if (name != names.click) {
      EXPECT_LT(click.Rms(), clip.Rms()) << name;
    }
  }
  EXPECT_LE(click.Seconds(), 0.08);
  // The music is a loop of its own, long enough not to nag.
  Clip music = Read("music");
  EXPECT_GE(music.Seconds(), 4.0);
}

}  // namespace
}  // namespace game
