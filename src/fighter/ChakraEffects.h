#pragma once
// The chakra glow both fighters wear: the effect templates by colour and how they are put on
// the glow's anchor.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace aloft {
class Engine;
class GameObject;
class ParticleSystem;
}  // namespace aloft

// The effect template of each colour, in the order rose, aqua, green, red, golden, blue, purple.
std::vector<std::string> ChakraEffectPaths();

// The child of that name anywhere under `root`, nearest first.
aloft::GameObject* FindDescendant(const aloft::GameObject& root, std::string_view name);

// Puts a copy of each chosen colour's template on `anchor` and returns the particles of the last
// one made (null when none was). A missing template is skipped, with a warning if asked.
aloft::ParticleSystem* SpawnChakraEffects(aloft::Engine& engine, aloft::GameObject* anchor,
                                          const std::array<bool, 7>& colours,
                                          const std::vector<std::string>& paths,
                                          bool warnWhenMissing);
