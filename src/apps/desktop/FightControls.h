#pragma once
// The desktop's keys and gamepad buttons for the fight's on-screen buttons, found by their role
// flags, and for the pause panel's buttons, found by the operation they call.

#include <string>
#include <vector>

#include "platform/sdl/Desktop.h"

namespace aloft::desktop {

std::vector<KeyBinding> FightKeyBindings();

// The first shown object with a component of type `component` whose bool field `flag` is set.
GameObject* FindByFlag(Engine& engine, const std::string& component, const std::string& flag);
// The first shown, interactable button with a click binding that calls one of `operations`
// (or passes one of them as its text argument: the advert ids of buttons behind an advert).
GameObject* FindButtonCalling(Engine& engine, const std::vector<std::string>& operations);
// Presses the fight's pause button when a fight runs unpaused; nothing otherwise.
void PauseRunningFight(Engine& engine);

}  // namespace aloft::desktop
