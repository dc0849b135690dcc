#pragma once
// Frame time of the running engine. Unscaled time is real time (each frame capped at 1/3 s);
// scaled time is unscaled time times the one shared time scale.

#include <cstdint>

namespace aloft {

struct TimeState {
  double time = 0;          // scaled seconds since the engine started
  double unscaledTime = 0;  // real seconds since the engine started
  double fixedTime = 0;     // scaled seconds of fixed steps run
  float deltaTime = 0;      // this frame, scaled (the step length inside fixed steps)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;
  int maxFixedStepsPerFrame = 20;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
  int vSyncCount = 0;
};

// Static access to the running engine's time, for component code.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float timeScale();
  static void setTimeScale(float scale);
  static double time();
  static double unscaledTime();
  static std::uint64_t frameCount();
  static void setTargetFrameRate(int fps);
  static int targetFrameRate();
};

}  // namespace aloft
