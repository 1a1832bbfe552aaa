// Replays the fuzzer's seeds and every input that ever crashed the reader, through the plain
// reader of this build: seeds are valid saves, crashers are read or refused, never crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/state/savefile/SaveFileCodec.h"
#include "tests/state/FileBytes.h"

namespace game {
namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  if (std::filesystem::is_directory(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.is_regular_file() && entry.path().extension() != ".md") {
        files.push_back(entry.path().string());
      }
    }
  }
  return files;
}

const std::string kFolder = std::string(SOLEMILL_SOURCE_DIR) + "/tests/state/";

TEST(SaveCorpus, EverySeedIsAValidSaveThatWritesBackTheSame) {
  std::vector<std::string> seeds = FilesIn(kFolder + "corpus");
  ASSERT_FALSE(seeds.empty());
  for (const std::string& path : seeds) {
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(ReadBytes(path));
    ASSERT_TRUE(read.ok) << path << ": " << read.error;
    std::vector<uint8_t> written = SaveFileCodec::Encode(read.data);
    EXPECT_EQ(SaveFileCodec::Encode(SaveFileCodec::Decode(written).data), written) << path;
  }
}

TEST(SaveCorpus, EveryFormerCrasherIsReadOrRefusedWithAReason) {
  for (const std::string& path : FilesIn(kFolder + "crashers")) {
    SaveFileCodec::DecodeResult read = SaveFileCodec::Decode(ReadBytes(path));
    EXPECT_TRUE(read.ok || !read.error.empty()) << path;
  }
}

}  // namespace
}  // namespace game
