#pragma once
// The start-up check of the fighters a spawner can create: the roster (menu/Roster.h) with every
// template it names, and each spawner's default templates and spawn points. Templates must
// exist and carry the parts the fighters' code relies on (the player's movement, shield, melee,
// chakra, techniques, teleport, transformation, health, hit box, shield effect and glow anchor;
// the enemy's AI, chakra, health and hit box). Scenes and templates keep no roster lists of their
// own (the spawner's records, the fight's portraits). A problem is a content error naming the
// file, the place in it and what is wrong.

namespace aloft {
class ContentLibrary;
class GameObject;
}  // namespace aloft

// Throws ContentError at the first problem in any scene of the build list.
void CheckFighterRosters(aloft::ContentLibrary& content);

// The first part a player (or enemy) fighter template lacks, or "" when it has them all.
const char* MissingPlayerPart(const aloft::GameObject& fighter);
const char* MissingEnemyPart(const aloft::GameObject& fighter);
