#pragma once
// Slow motion and time stops during techniques: a moment at a low time scale that eases back
// to normal speed over `lengh` seconds of real time.

#include "platform/core/Component.h"

class timeManager : public aloft::Component {
 public:
  float SlowDownFactor = 0.05f;  // the time scale of a slow-motion moment
  float lengh = 2.0f;            // real seconds to ease from time scale 0 back to 1

  // Animation event of the techniques.
  void doslomotion();

  void update() override;
};
