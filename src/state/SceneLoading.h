#pragma once
// The background load behind a loading panel, shared by the menu's scene loader and the
// transition scene: the progress line and bar follow the load, and the switch is let through
// once the new scene is ready.

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"

// Waits `leadSeconds` of game time first, or one frame when it is negative.
aloft::Routine LoadSceneWithProgress(aloft::Engine& engine, int buildIndex,
                                     aloft::Ref<aloft::Text> progressText,
                                     aloft::Ref<aloft::Slider> progressBar, float leadSeconds);
