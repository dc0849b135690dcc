#pragma once
// Ends the first-run tutorial fight and returns to the start scene.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Tutorial : public aloft::Component {
 public:
  // Ends the tutorial (also for a skip button): the end is saved before the scene changes.
  void SkipTutorial();

  void start() override;

 private:
  aloft::Routine EndAfter(float seconds);
};
