/*
 * Each function opens the named file, moves its whole contents in one go and closes it when the
 * stream goes out of scope; the text pair is binary too, so line ends are not translated.
 */
#include "tests/state/FileBytes.h"

#include <fstream>
#include <iterator>

namespace game {

std::vector<uint8_t> ReadBytes(const std::string& path) {
  // A file that can't be opened gives an empty vector.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace game
