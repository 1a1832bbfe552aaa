/*
 * Indexes a folder tree of SVG and PNG files by resource path, then turns entries into sprites on
 * request. The constructor fills `files_` once, and both loading calls look paths up there, so a
 * file added later is not found. Each goes through `Made`, which reads the picture's size from the
 * file's opening bytes and keeps the sprite in `sprites_` for later requests.
 */
#include "engine/backends/headless/DirectoryResources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

float Attribute(const std::string& head, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  size_t at = head.find(" " + name + "=\"");
  if (at == std::string::npos) return 0;
  // Skips the space, the equals sign and the quote; strtof stops at a unit, so "24px" gives 24.
  return std::strtof(head.c_str() + at + name.size() + 3, nullptr);
}

Vec2 SvgSize(const std::string& file) {
  std::ifstream in(file);
  std::string head(2048, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t svg = head.find("<svg");
  if (svg != std::string::npos) head = head.substr(svg, head.find('>', svg) - svg);
  Vec2 size{Attribute(head, "width"), Attribute(head, "height")};
  return size.x > 0 && size.y > 0 ? size : Vec2{100, 100};
}

Vec2 PngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (in.gcount() < 24) return {100, 100};
  // PNG stores width and height as big-endian 32-bit numbers at bytes 16 and 20.
  auto word = [&](int at) {
    return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                              header[at + 3]);
  };
  return {word(16), word(20)};
}

}  // namespace

DirectoryResources::DirectoryResources(std::string root) : root_(std::move(root)) {
  namespace fs = std::filesystem;
  std::error_code error;
  // With no such folder the index stays empty, so `Load` returns null and `LoadAll` an empty list.
  if (!fs::is_directory(root_, error)) return;
  // The iterator's paths start with the root: the rest, less its extension, is the resource
  // path (no canonical paths: each would cost a look at every folder on the way).
  const size_t rootLength = fs::path(root_).generic_string().size();
  for (const auto& entry : fs::recursive_directory_iterator(root_, error)) {
    std::string file = entry.path().generic_string();
    bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    if ((!svg && !png) || file.size() <= rootLength + 5 || !entry.is_regular_file()) continue;
    // The root may or may not end in a slash. For root "art", "art/Shoes/shoe4.svg" starts at 4
    // and keeps 19 - 4 - 4 = 11 characters: "Shoes/shoe4".
    size_t start = file[rootLength] == '/' ? rootLength + 1 : rootLength;
    files_[file.substr(start, file.size() - 4 - start)] = entry.path().string();
  }
}

Sprite DirectoryResources::Made(const std::string& path, const std::string& file) {
  Sprite& sprite = sprites_[path];
  if (sprite) return sprite;
  auto made = std::make_shared<SpriteAsset>();
  // Without a slash, rfind's npos plus 1 wraps to 0, so the whole path is the name.
  made->name = path.substr(path.rfind('/') + 1);
  made->path = path;
  bool svg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
  made->size = svg ? SvgSize(file) : PngSize(file);
  sprite = made;
  return sprite;
}

Sprite DirectoryResources::Load(const std::string& path) {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : Made(path, it->second);
}

std::vector<Sprite> DirectoryResources::LoadAll(const std::string& folder) {
  std::vector<Sprite> found;
  std::string prefix = folder.empty() ? "" : folder + "/";
  for (const auto& [path, file] : files_) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    // Skips files in deeper folders; the map's order leaves the result sorted by path.
    if (path.find('/', prefix.size()) != std::string::npos) continue;
    found.push_back(Made(path, file));
  }
  return found;
}

std::string DirectoryResources::FileOf(const SpriteAsset& sprite) const {
  auto it = files_.find(sprite.path);
  return it == files_.end() ? "" : it->second;
}

}  // namespace engine
