#pragma once
// What both fighters' speed-line components share: the backdrop is shown for the running
// technique's cooldown, counted in real seconds so slow motion does not stretch it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// Shows `backdrop` and, for each technique flag set, hides it again after that cooldown.
void ShowSpeedLines(aloft::Component& host, const aloft::Ref<aloft::GameObject>& backdrop,
                    bool jutsuOne, float jutsuOneCooldown, bool jutsuTwo, float jutsuTwoCooldown);
