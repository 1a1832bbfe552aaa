/*
 * Holds integer preferences in memory and mirrors them to a text file. The constructor reads the
 * file once, lookups use only the map, and SetInt changes the map first because Store writes the
 * whole file from it.
 */
#include "engine/backends/headless/FilePrefs.h"

#include <charconv>

#include "engine/platform/DurableFile.h"

namespace engine {

namespace {
// Far more than a handful of preferences ever take.
constexpr size_t kMaxBytes = 64 * 1024;
}  // namespace

FilePrefs::FilePrefs(FileSystem& files, std::string directory, std::string name)
    : files_(files), directory_(std::move(directory)), name_(std::move(name)) {
  Load();
}

bool FilePrefs::HasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

int FilePrefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void FilePrefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Store();
}

void FilePrefs::Load() {
  std::vector<uint8_t> bytes;
  // A failed read leaves the map empty, so GetInt answers with its fallbacks.
  if (!files_.ReadFile(directory_ + "/" + name_, kMaxBytes, bytes).ok) return;
  std::string text(bytes.begin(), bytes.end());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline; start then moves past the end and the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    int value = 0;
    const char* first = line.data() + equals + 1;
    const char* last = line.data() + line.size();
    // "volume=7" is stored as 7. With "volume=7x" parsing stops before last, and a number too
    // large for int sets error, so neither is stored.
    auto [parsed, error] = std::from_chars(first, last, value);
    // A damaged line is skipped; the others still count.
    if (error == std::errc() && parsed == last) values_[line.substr(0, equals)] = value;
  }
}

void FilePrefs::Store() {
  std::string text;
  for (const auto& [key, value] : values_)
    text += key + "=" + std::to_string(value) + "\n";
  // The span only points into text, which has to live until Replace returns.
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // A preference that cannot be written stays in force until the app ends.
  DurableFile::Replace(files_, directory_, name_, bytes);
}

}  // namespace engine
