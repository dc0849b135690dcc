/*
 * Converts between calendar fields, text and a single tick count. Parsing checks the fields with
 * validDate and then goes through FromParts, which itself checks nothing; the getters run the
 * reverse day conversion on each call. Both directions shift by the same constant, because the day
 * algorithms count from 1970 while ticks count from year 1.
 */
#include "platform/services/DateTime.h"

#include <cstdio>

namespace aloft {

namespace {
constexpr std::int64_t kDaysTo1970 = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years start in March here, which puts the leap day last, so month offsets don't depend on leap
  // years. 1970-01-01 becomes year 1969, day 306, and comes out as 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. On the last day of an era, 146096, the final
  // term keeps the result at 399 instead of 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

bool validDate(int y, int mo, int d, int h, int mi, int s) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 59)
    return false;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  int dim = kDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
  return d >= 1 && d <= dim;
}
}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  std::int64_t days =
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
  return {days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  std::string t(text);
  // The extra %c catches trailing text: a seventh conversion means something followed the seconds,
  // even a space, and the text is rejected.
  if (std::sscanf(t.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    return std::nullopt;
  if (!validDate(y, mo, d, h, mi, s)) return std::nullopt;
  return FromParts(y, mo, d, h, mi, s);
}

int DateTime::year() const {
  int y, m, d;
  civilFromDays(ticks / kTicksPerDay - kDaysTo1970, y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  civilFromDays(ticks / kTicksPerDay - kDaysTo1970, y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  civilFromDays(ticks / kTicksPerDay - kDaysTo1970, y, m, d);
  return d;
}
int DateTime::hour() const {
  return static_cast<int>(ticks % kTicksPerDay / (3600 * kTicksPerSecond));
}
int DateTime::minute() const {
  return static_cast<int>(ticks % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
}
int DateTime::second() const {
  return static_cast<int>(ticks % (60 * kTicksPerSecond) / kTicksPerSecond);
}
int DateTime::dayOfYear() const {
  // Subtracts whole days, so the time of day has no effect; January 1 gives 1.
  return static_cast<int>(ticks / kTicksPerDay - FromParts(year(), 1, 1).ticks / kTicksPerDay) + 1;
}

// Fractions of a second are dropped, so parsing the text back may give a slightly earlier moment.
std::string DateTime::toIso() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(),
                minute(), second());
  return buf;
}

std::string DateTime::toGeneralString() const {
  int h = hour();
  int h12 = h % 12 == 0 ? 12 : h % 12;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month(), day(), year(), h12,
                minute(), second(), h < 12 ? "AM" : "PM");
  return buf;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
  int mo, d, y, h, mi, s;
  char ampm[3] = {};
  char tail;
  std::string t(text);
  int n = std::sscanf(t.c_str(), "%d/%d/%d %d:%d:%d %2s%c", &mo, &d, &y, &h, &mi, &s, ampm, &tail);
  // Seven conversions mean a 12-hour time with a marker, six a 24-hour time without one; eight
  // mean trailing text.
  if (n == 7) {
    std::string marker(ampm);
    if ((marker != "AM" && marker != "PM") || h < 1 || h > 12) return std::nullopt;
    // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
    h = h % 12 + (marker == "PM" ? 12 : 0);
  } else if (n != 6) {
    return std::nullopt;
  }
  if (!validDate(y, mo, d, h, mi, s)) return std::nullopt;
  return FromParts(y, mo, d, h, mi, s);
}

}  // namespace aloft
