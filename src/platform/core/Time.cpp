/*
 * Forwards the static Time calls to the TimeState of the running engine, looked up afresh on each
 * call, so component code needs no engine reference.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace aloft {

namespace {
TimeState& state() { return Engine::require().time(); }
}  // namespace

float Time::deltaTime() { return state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
  // A zero or negative length is ignored and the previous step stays.
  if (seconds > 0) state().fixedDeltaTime = seconds;
}
float Time::timeScale() { return state().timeScale; }
// Negative scales become 0, which stops scaled time; there is no upper limit.
void Time::setTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
std::uint64_t Time::frameCount() { return state().frameCount; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int Time::targetFrameRate() { return state().targetFrameRate; }

}  // namespace aloft
