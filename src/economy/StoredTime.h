#pragma once
// The wall-clock timers of the shop and the calendar: claim times kept as text in the stored
// settings, and the clock captions.

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/DateTime.h"

namespace aloft {
class Settings;
}

// The moment stored under `key`, or nothing when the key is missing or does not hold a time.
std::optional<aloft::DateTime> ReadStoredTime(const aloft::Settings& settings,
                                              std::string_view key);
void StoreTime(aloft::Settings& settings, std::string_view key, aloft::DateTime moment);
// Seconds from `from` to `to` (negative when the clock went back).
double SecondsBetween(aloft::DateTime from, aloft::DateTime to);
// "1h 2m 5s " for 3725 s: whole hours modulo 24, minutes and seconds modulo 60, no leading
// zeros, ending with a blank.
std::string ClockText(double seconds);
