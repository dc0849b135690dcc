#pragma once
// The start-up check of a hero's techniques: every animator trigger its configuration flags
// schedule (and those the star throw and the teleport use) must exist in the hero's animator,
// and a skeleton-drawn hero needs its skeleton helper for the teleport flash.

#include <string>

namespace aloft {
class ContentLibrary;
class GameObject;
}  // namespace aloft

// The first problem of the player template `fighter`, or "" when there is none.
std::string TechniqueProblem(const aloft::GameObject& fighter, aloft::ContentLibrary& content);
