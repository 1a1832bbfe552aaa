/*
 * Converts between calendar dates and ticks, and reads and writes their ISO text. Both conversions
 * go through a count of days, using years that begin on 1 March and eras of 400 years, or 146097
 * days, so that a leap day comes last in its year. The parsers eat the text from the front and
 * accept it only when nothing is left over.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

namespace engine {

namespace {

// Days from 0001-01-01 to the given date (Howard Hinnant's civil-date algorithm, shifted).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February belong to the March-based year before. For 1970-01-01, y becomes 1969,
  // doy is 306, and the function returns 719162.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysSince0000_03_01 = era * 146097 + doe;
  // 0001-01-01 is 306 days after 0000-03-01.
  return daysSince0000_03_01 - 306;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days + 306;
  // Division rounds towards zero, so a negative count is shifted first to land in the era below.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term holds the final day of an era in
  // its last year: 146096 gives 399, not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Advances the text only on success; on failure the value may already be partly overwritten, so
// callers give up at once.
bool TakeNumber(std::string_view& text, size_t digits, int& value) {
  if (text.size() < digits) return false;
  value = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  text.remove_prefix(digits);
  return true;
}

bool TakeChar(std::string_view& text, char expected) {
  if (text.empty() || text[0] != expected) return false;
  text.remove_prefix(1);
  return true;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

int64_t TicksFromCivil(const CivilTime& t) {
  int64_t days = DaysFromCivil(t.year, t.month, t.day);
  int64_t seconds = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
  return seconds * kTicksPerSecond;
}

CivilTime CivilFromTicks(int64_t ticks) {
  int64_t seconds = ticks / kTicksPerSecond;
  // Rounds down for times before year 1: -1 tick becomes second -1, then day -1 at 23:59:59.
  if (ticks % kTicksPerSecond < 0) --seconds;
  int64_t days = seconds / 86400;
  int64_t rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  CivilTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

int64_t UnixEpochTicks() {
  return TicksFromCivil({1970, 1, 1, 0, 0, 0});
}

std::optional<CivilTime> ParseIsoDateTime(std::string_view text) {
  CivilTime t;
  if (!TakeNumber(text, 4, t.year) || !TakeChar(text, '-') || !TakeNumber(text, 2, t.month) ||
      !TakeChar(text, '-') || !TakeNumber(text, 2, t.day) || !TakeChar(text, 'T') ||
      !TakeNumber(text, 2, t.hour) || !TakeChar(text, ':') || !TakeNumber(text, 2, t.minute) ||
      !TakeChar(text, ':') || !TakeNumber(text, 2, t.second) || !text.empty()) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it as an index, so the order of these tests
  // matters.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::optional<int> ParseUtcOffset(std::string_view text) {
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  // The sign is kept apart from the hours because "-00:30" has zero hours and must still give
  // -1800.
  int sign = text[0] == '-' ? -1 : 1;
  text.remove_prefix(1);
  int hours = 0;
  int minutes = 0;
  if (!TakeNumber(text, 2, hours) || !TakeChar(text, ':') || !TakeNumber(text, 2, minutes) ||
      !text.empty() || hours > 14 || minutes > 59) {
    return std::nullopt;
  }
  return sign * (hours * 3600 + minutes * 60);
}

std::string FormatIsoDateTime(const CivilTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace engine
