/*
 * Supplies local time either from the system or as a set moment plus the real time elapsed since.
 */
#include "platform/services/Clock.h"

#include <ctime>

namespace aloft {

DateTime SystemClock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                             tm.tm_sec);
}

ScriptedClock::ScriptedClock(DateTime start, double (*realTime)())
    : base_(start), baseReal_(realTime ? realTime() : 0), realTime_(realTime) {}

// Both anchors move together; keeping the old reading would add time already elapsed to the new
// moment.
void ScriptedClock::set(DateTime moment) {
  base_ = moment;
  baseReal_ = realTime_ ? realTime_() : 0;
}

DateTime ScriptedClock::now() const {
  double elapsed = realTime_ ? realTime_() - baseReal_ : 0;
  return base_.addSeconds(elapsed);
}

}  // namespace aloft
