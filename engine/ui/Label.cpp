/*
 * Gives the text a label shows, as stored or with its characters in reverse order. Characters cuts
 * the UTF-8 bytes into pieces and Reversed joins them from last to first.
 */
#include "engine/ui/Label.h"

#include <vector>

namespace engine {

namespace {

// Splits UTF-8 text into whole characters so reversing never breaks one apart.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell the length: 0xC3 >> 5 is 6, so two bytes.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

}  // namespace

std::string Label::DisplayText() const {
  return reversed ? Reversed(text) : text.Get();
}

std::string Label::Reversed(const std::string& text) {
  std::vector<std::string> characters = Characters(text);
  std::string shown;
  for (auto it = characters.rbegin(); it != characters.rend(); ++it)
    shown += *it;
  return shown;
}

}  // namespace engine
