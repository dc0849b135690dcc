#pragma once
// The start-up check of hit boxes in content: a hit resolver hears only the contacts of the
// collider on its own object, so every `collision_detection` and `collision_detection_Enemy`
// must sit on an object with a trigger collider, below a rigid body that carries it along.
// A hit box that breaks this would never land a strike; it is a content error instead.

#include <string>

namespace aloft {
class ContentLibrary;
class GameObject;
}  // namespace aloft

// Throws ContentError at the first broken hit box in the build list's scenes and in the
// templates under resources/.
void CheckHitBoxes(aloft::ContentLibrary& content);

// What is wrong with the hit boxes in this tree ("" when nothing), naming the object.
std::string BrokenHitBox(const aloft::GameObject& tree);
