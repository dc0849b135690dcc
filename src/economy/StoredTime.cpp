/*
 * Keeps claim times as text in the settings, and turns the gap between two moments into seconds
 * and seconds into a countdown caption.
 */
#include "economy/StoredTime.h"

#include <cmath>

#include "platform/services/Settings.h"

std::optional<aloft::DateTime> ReadStoredTime(const aloft::Settings& settings,
                                              std::string_view key) {
  // A key holding another kind of value counts as missing.
  if (settings.kindOf(key) != aloft::Settings::Kind::String) return std::nullopt;
  return aloft::DateTime::ParseGeneral(settings.getString(key));
}

void StoreTime(aloft::Settings& settings, std::string_view key, aloft::DateTime moment) {
  settings.setString(key, moment.toGeneralString());
}

double SecondsBetween(aloft::DateTime from, aloft::DateTime to) {
  // The cast before the division keeps fractions of a second.
  return static_cast<double>(to.ticks - from.ticks) / aloft::DateTime::kTicksPerSecond;
}

std::string ClockText(double seconds) {
  const long long whole = static_cast<long long>(std::trunc(seconds));
  const long long h = whole / 3600 % 24;
  const long long m = whole / 60 % 60;
  const long long s = whole % 60;
  return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s ";
}
