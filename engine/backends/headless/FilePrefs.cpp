#include "engine/backends/headless/FilePrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <fstream>

namespace engine {

FilePrefs::FilePrefs(std::string path) : path_(std::move(path)) {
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
  std::ifstream in(path_);
  std::string line;
  while (std::getline(in, line)) {
    size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    int value = 0;
    const char* first = line.data() + equals + 1;
    const char* last = line.data() + line.size();
    auto [end, error] = std::from_chars(first, last, value);
    // A damaged line is skipped; the others still count.
    if (error == std::errc() && end == last) values_[line.substr(0, equals)] = value;
  }
}

void FilePrefs::Store() const {
  std::string text;
  for (const auto& [key, value] : values_)
    text += key + "=" + std::to_string(value) + "\n";
  std::string temporary = path_ + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  written = ::fsync(fd) == 0 && written;
  ::close(fd);
  if (written) {
    std::rename(temporary.c_str(), path_.c_str());
  } else {
    std::remove(temporary.c_str());
  }
}

}  // namespace engine
