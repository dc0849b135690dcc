/*
 * Builds the coloured chakra glow by copying effect templates onto an anchor object. The colour
 * flags and the path list are matched by index, so both must keep the order of
 * `ChakraEffectPaths`. `FindDescendant` is the helper for locating such an anchor by name in an
 * object's tree.
 */
#include "fighter/ChakraEffects.h"

#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/particles/ParticleSystem.h"

std::vector<std::string> ChakraEffectPaths() {
  return {"ChakraEffect/RoseColorCh_FX",
          "ChakraEffect/AquaColorCh_FX Variant3",
          "ChakraEffect/GreenColorCh_FX Variant4",
          "ChakraEffect/RedColorCh_FX Variant",
          "ChakraEffect/goldenColorCh_FX Variant2",
          "ChakraEffect/BlueColorCh_FX Variant4",
          "ChakraEffect/purpleColorCh_FX Variant"};
}

// Depth first: direct children are tried, then each child's whole subtree in turn. `root` itself
// is not tested.
aloft::GameObject* FindDescendant(const aloft::GameObject& root, std::string_view name) {
  if (aloft::GameObject* direct = root.findChild(name)) return direct;
  for (const auto& child : root.children())
    if (aloft::GameObject* found = FindDescendant(*child, name)) return found;
  return nullptr;
}

aloft::ParticleSystem* SpawnChakraEffects(aloft::Engine& engine, aloft::GameObject* anchor,
                                          const std::array<bool, 7>& colours,
                                          const std::vector<std::string>& paths,
                                          bool warnWhenMissing) {
  if (!anchor) return nullptr;
  aloft::ParticleSystem* last = nullptr;
  // Stops at the shorter of the two lists, so a short path list is never overrun.
  for (std::size_t i = 0; i < colours.size() && i < paths.size(); ++i) {
    if (!colours[i]) continue;
    const std::string& path = paths[i];
    aloft::GameObject* source = engine.content().tryResource(path);
    if (!source) {
      if (warnWhenMissing) aloft::Log::warn("chakra", "no glow template '" + path + "'");
      continue;
    }
    aloft::GameObject& fx = engine.instantiate(*source, anchor->transform().position(), 0, anchor);
    // With red and blue chosen both copies stay on the anchor, but blue's particles are returned.
    if (auto* particles = fx.getComponentInChildren<aloft::ParticleSystem>(true)) last = particles;
  }
  return last;
}
