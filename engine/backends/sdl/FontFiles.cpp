/*
 * Looks for a regular and a bold font file by testing candidate paths on disk, stopping at the
 * first regular face found. Only the paths are checked here, not whether the files hold readable
 * fonts.
 */
#include "engine/backends/sdl/FontFiles.h"

#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Where Debian (fonts-dejavu-core) and other systems put DejaVu.
constexpr const char* kFolders[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/dejavu",
    "/usr/share/fonts/TTF",
    "/usr/local/share/fonts",
};

// The error_code overload reports trouble as false instead of throwing.
bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

// "DejaVuSans.ttf" has its bold face beside it as "DejaVuSans-Bold.ttf".
std::string BoldBeside(const std::string& regular) {
  fs::path path(regular);
  fs::path bold = path.parent_path() / (path.stem().string() + "-Bold" + path.extension().string());
  return IsFile(bold.string()) ? bold.string() : "";
}

// The pattern is placed between single quotes in a shell command, so it must not contain one. A
// missing fc-match yields empty output, which IsFile turns into "".
std::string FontConfigMatch(const char* pattern) {
  std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[512];
  while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, read);
  pclose(pipe);
  return IsFile(output) ? output : "";
}

}  // namespace

std::optional<FontFiles> FontFiles::Find(const std::optional<std::string>& chosen,
                                         std::string& error) {
  // A chosen file that is missing ends the search with an error rather than falling back to
  // another font.
  if (chosen) {
    if (IsFile(*chosen)) return FontFiles{*chosen, BoldBeside(*chosen)};
    error = "no font file at " + *chosen;
    return std::nullopt;
  }
  for (const char* folder : kFolders) {
    std::string regular = std::string(folder) + "/DejaVuSans.ttf";
    if (IsFile(regular)) return FontFiles{regular, BoldBeside(regular)};
  }
  std::string regular = FontConfigMatch("DejaVu Sans");
  if (!regular.empty()) {
    std::string bold = FontConfigMatch("DejaVu Sans:bold");
    // fc-match answers with its closest match, so the same file twice means there is no separate
    // bold face.
    return FontFiles{regular, bold == regular ? "" : bold};
  }
  error = "no font found: install fonts-dejavu-core, or point SOLEMILL_FONT (or --font) at a .ttf";
  return std::nullopt;
}

}  // namespace engine
