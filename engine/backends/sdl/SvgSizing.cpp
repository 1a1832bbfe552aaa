/*
 * Edits an SVG document's opening tag as plain text, with no XML parser. The size, view box and
 * aspect attributes are cut out of a copy of the tag, new ones are added at its end, and the tag
 * goes back between the untouched text around it. When no new tag can be made, the document comes
 * back as it was.
 */
#include "engine/backends/sdl/SvgSizing.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// Removes the attribute `name="..."` (or '...') from a tag and gives back its value. Only a
// whole name counts: "width" never takes "stroke-width".
std::optional<std::string> TakeAttribute(std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t equals = at + name.size();
    while (equals < tag.size() && std::isspace(static_cast<unsigned char>(tag[equals])))
      ++equals;
    if (equals >= tag.size() || tag[equals] != '=') continue;
    size_t quote = tag.find_first_of("\"'", equals);
    if (quote == std::string::npos) return std::nullopt;
    size_t close = tag.find(tag[quote], quote + 1);
    if (close == std::string::npos) return std::nullopt;
    std::string value = tag.substr(quote + 1, close - quote - 1);
    // The space before the name goes too, so ` width="24" fill="red"` leaves ` fill="red"`.
    tag.erase(at - 1, close + 1 - (at - 1));
    return value;
  }
  return std::nullopt;
}

// "240", "240px" or "240.5" as a number; nothing for a percentage or an empty text.
std::optional<float> Length(const std::optional<std::string>& text) {
  if (!text || text->empty() || text->find('%') != std::string::npos) return std::nullopt;
  // strtof stops at the first character that is no part of a number: "240px" gives 240, and "auto"
  // gives 0, which counts as no length.
  float value = std::strtof(text->c_str(), nullptr);
  return value > 0 ? std::optional<float>(value) : std::nullopt;
}

std::string Number(float value) {
  std::string text = std::to_string(value);
  // to_string writes six decimals, so 240 goes from "240.000000" to "240." and then "240".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string SvgSizing::Resize(const std::string& svg, int width, int height) {
  size_t start = svg.find("<svg");
  if (start == std::string::npos) return svg;
  size_t end = svg.find('>', start);
  if (end == std::string::npos) return svg;
  bool selfClosing = svg[end - 1] == '/';
  size_t bodyEnd = selfClosing ? end - 1 : end;
  std::string tag = svg.substr(start + 4, bodyEnd - start - 4);
  // Taken out even when a view box makes them needless, as XML forbids an attribute given twice.
  std::optional<float> oldWidth = Length(TakeAttribute(tag, "width"));
  std::optional<float> oldHeight = Length(TakeAttribute(tag, "height"));
  std::optional<std::string> viewBox = TakeAttribute(tag, "viewBox");
  TakeAttribute(tag, "preserveAspectRatio");
  if (!viewBox) {
    if (!oldWidth || !oldHeight) return svg;
    viewBox = "0 0 " + Number(*oldWidth) + " " + Number(*oldHeight);
  }
  std::string sized = "<svg" + tag + " width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" viewBox=\"" + *viewBox +
                      "\" preserveAspectRatio=\"none\"" + (selfClosing ? "/" : "");
  return svg.substr(0, start) + sized + svg.substr(end);
}

}  // namespace engine
