/*
 * Reads the difficulty flags from the shared GameManager on every call, so nothing is cached;
 * without a GameManager the caller's `otherwise` comes back.
 */
#include "fighter/projectiles/DifficultyDamage.h"

#include "state/GameManager.h"

float DamageForDifficulty(const DamageByDifficulty& table, float otherwise) {
  const GameManager* game = GameManager::instance.get();
  if (!game) return otherwise;
  float damage = otherwise;
  if (game->Easy) damage = table.Easy;
  if (game->Normal) damage = table.Normal;
  if (game->Hell) damage = table.Hell;
  if (game->Impossible) damage = table.Impossible;
  return damage;
}
