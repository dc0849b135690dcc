#pragma once
// How hard each side strikes in a fight, by mode, difficulty and the attack booster.

struct StrikeDamage {
  float enemyStrike = 0;   // what one enemy strike takes from the player
  float playerStrike = 0;  // what one player strike takes from the enemy
};

struct StrikeDamageSettings {
  bool versus = false;
  bool story = false;
  bool easy = false;
  bool normal = false;
  bool hell = false;
  bool impossible = false;
  bool attackBooster = false;
};

// Replaces the scene's base damage for versus and story fights (Easy adds to the enemy's base
// instead). Each difficulty flag is applied on its own, in the order Easy, Normal, Hell,
// Impossible; tournament and practice fights keep the base.
void ApplyStrikeDamageTable(StrikeDamage& damage, const StrikeDamageSettings& fight);
