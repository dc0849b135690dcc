#pragma once
// Freezes its object's body again a while after a spiral star (a body tagged "R") touched it.

#include "platform/core/Component.h"

class constran : public aloft::Component {
 public:
  bool hitwithr = false;
  float k = 0;  // remaining wait, seconds
  float d = 0;  // the wait restored after each one

  void update() override;
  void onTriggerEnter(aloft::GameObject& other) override;
};
