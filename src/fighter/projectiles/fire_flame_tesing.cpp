/*
 * Splits a flame attack into two calls: one triggers the animation, the other creates and
 * activates a copy of fireFlame at pos, or does nothing if either is unset.
 */
#include "fighter/projectiles/fire_flame_tesing.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

void fire_flame_tesing::awake() { anime = getComponent<aloft::Animator>(); }

void fire_flame_tesing::shooting() {
  if (anime) anime->setTrigger("fire_flame");
}

void fire_flame_tesing::firing_fireFlame() {
  if (!fireFlame || !pos) return;
  engine().instantiate(*fireFlame, pos->position(), 0).setActive(true);
}

ALOFT_REFLECT(fire_flame_tesing) {
  ALOFT_MEMBER(fireFlame);
  ALOFT_MEMBER(pos);
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(shooting);
  ALOFT_MEMBER(firing_fireFlame);
}
