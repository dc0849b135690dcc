#pragma once
// A busy fight's input, given through the engine's input layer as a player's would be: the
// player flies back and forth, strikes, shields, throws stars and charges.

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace aloft::test {

inline void PlayScriptedFightInput(Engine& engine, int frame) {
  Input& input = engine.input();
  if (frame % 90 == 0) input.setAxisRaw("Horizontal", frame % 180 == 0 ? 1.0f : -0.6f);
  if (frame % 70 == 0) input.setAxisRaw("Vertical", frame % 140 == 0 ? 0.5f : -0.5f);
  struct Press {
    int every, at;
    const char* button;
  };
  for (Press p : {Press{20, 0, "Ismeleeattacking"}, Press{150, 40, "IsBlockingButton"},
                  Press{110, 60, "Shuriken_Shooting"}, Press{400, 300, "ChakraLoadButton"}}) {
    GameObject* button = engine.find(p.button);
    if (!button) continue;
    if (frame % p.every == p.at) input.queuePointerDown(*button);
    if (frame % p.every == (p.at + 8) % p.every) input.queuePointerUp(*button);
  }
}

}  // namespace aloft::test
