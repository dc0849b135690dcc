#pragma once
// The start-up check of the fighters a spawner can create: every template its roster, its
// henchman list and its default fields name must exist and carry the parts the fighters' code
// relies on (the player's movement, shield, melee, chakra, techniques, teleport, transformation,
// health, hit box, shield effect and glow anchor; the enemy's AI, chakra, health and hit box).
// A missing part is a content error naming the scene, the spawner field and what is missing.

namespace aloft {
class ContentLibrary;
class GameObject;
}  // namespace aloft

// Throws ContentError at the first problem in any scene of the build list.
void CheckFighterRosters(aloft::ContentLibrary& content);

// The first part a player (or enemy) fighter template lacks, or "" when it has them all.
const char* MissingPlayerPart(const aloft::GameObject& fighter);
const char* MissingEnemyPart(const aloft::GameObject& fighter);
