#pragma once
// The local date and time. The desktop game reads the system clock; headless runs use a
// scripted clock that starts at a set moment and advances with the engine's real time.

#include <memory>

#include "platform/services/DateTime.h"

namespace aloft {

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock : public LocalClock {
 public:
  DateTime now() const override;
};

class ScriptedClock : public LocalClock {
 public:
  // `realTime` reports the seconds that have passed, e.g. the engine's unscaled time.
  ScriptedClock(DateTime start, double (*realTime)());
  void set(DateTime moment);
  DateTime now() const override;

 private:
  DateTime base_;
  double baseReal_ = 0;
  double (*realTime_)();
};

}  // namespace aloft
