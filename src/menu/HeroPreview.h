#pragma once
// Showing a hero in one of the pickers' preview lists of 11 objects: slot 0 is the generic
// preview, whose animator plays the hero's preview state; slots 1 to 10 are ready-made previews
// of ten heroes.

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace aloft {
class Animator;
class Component;
}  // namespace aloft

// The preview slot of its own that a hero has (1 to 10), or 0 for the generic one.
int HeroPreviewSlot(int hero);

// Shows `hero` in `list`: its own slot alone, or slot 0 with `animator` (when there is one)
// playing the hero's `clip`.
void ShowHeroPreview(const std::vector<aloft::Ref<aloft::GameObject>>& list,
                     aloft::Animator* animator, int hero, const std::string& clip);

// The animator a component's reference field of that name holds, or null (no such field, not
// an animator reference, or empty).
aloft::Animator* AnimatorField(aloft::Component& owner, const std::string& field);
