#include "engine/platform/NumberFormat.h"

namespace engine {

namespace {

NumberFormat& CurrentFormat() {
  static NumberFormat format;
  return format;
}

struct LocaleEntry {
  std::string_view language;
  const char* group;
  const char* decimal;
};

// Grouping and decimal marks as phones print them. French-style locales group with a narrow
// no-break space (U+202F), German-style ones with a period.
constexpr LocaleEntry kLocales[] = {
    {"en", ",", "."},      {"de", ".", ","},         {"fr", "\u202f", ","}, {"es", ".", ","},
    {"it", ".", ","},      {"pt", ".", ","},         {"nl", ".", ","},      {"tr", ".", ","},
    {"id", ".", ","},      {"da", ".", ","},         {"ru", "\u00a0", ","}, {"pl", "\u00a0", ","},
    {"sv", "\u00a0", ","}, {"nb", "\u00a0", ","},    {"fi", "\u00a0", ","}, {"cs", "\u00a0", ","},
    {"uk", "\u00a0", ","}, {"ja", ",", "."},         {"zh", ",", "."},      {"ko", ",", "."},
    {"hi", ",", "."},      {"de_CH", "\u2019", "."},
};

}  // namespace

NumberFormat NumberFormat::ForLocale(std::string_view locale) {
  // "de_CH.UTF-8" and "de-CH" both name Swiss German; try the region first, then the language.
  std::string name(locale.substr(0, locale.find('.')));
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  std::string_view language = std::string_view(name).substr(0, name.find('_'));
  for (const LocaleEntry& entry : kLocales) {
    if (entry.language == name) return {entry.group, entry.decimal};
  }
  for (const LocaleEntry& entry : kLocales) {
    if (entry.language == language) return {entry.group, entry.decimal};
  }
  return {};
}

const NumberFormat& NumberFormat::Current() {
  return CurrentFormat();
}

void NumberFormat::SetCurrent(NumberFormat format) {
  CurrentFormat() = std::move(format);
}

}  // namespace engine
