#pragma once
// Local calendar date and time as 100-nanosecond ticks since 0001-01-01 00:00:00, the way the
// game's stored timers count.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aloft {

struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  std::int64_t ticks = 0;

  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
  // "YYYY-MM-DD HH:MM:SS"
  static std::optional<DateTime> ParseIso(std::string_view text);
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int dayOfYear() const;
  DateTime date() const { return {ticks - ticks % kTicksPerDay}; }
  DateTime addSeconds(double seconds) const {
    return {ticks + static_cast<std::int64_t>(seconds * kTicksPerSecond)};
  }
  std::string toIso() const;
  // The general date and time text a .NET program writes by default in the invariant-like
  // US form, e.g. "12/23/2026 9:05:07 AM"; the game stores timers in it.
  std::string toGeneralString() const;
  static std::optional<DateTime> ParseGeneral(std::string_view text);
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace aloft
