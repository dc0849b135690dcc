/*
 * Looks up both fighters by tag each frame, then lets each set flag place or turn the effect and
 * set its height from the aim angle. The flagged blocks run in a fixed order and write the same
 * transform, so when several flags are set the later block has the last word. The two awakening
 * anchors are looked up once, in start, and a block whose anchor is null is skipped.
 */
#include "fighter/projectiles/Followplayer_or_enemy_electricityAfterTranformation.h"

#include <cmath>

#include "fighter/projectiles/TaggedTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace {

// The limit lies past the vertical: an aim of 95 degrees still counts as upright, while 120 or
// -120 does not.
constexpr float kUprightLimit = 100;
constexpr float kBodyHeight = 1.4f;
constexpr float kAnchorHeight = 3.5f;

bool Upright(float angle) { return angle >= -kUprightLimit && angle <= kUprightLimit; }

}  // namespace

void Followplayer_or_enemy_electricityAfterTranformation::start() {
  bg = Tagged(engine(), "AWAKNINGfXPOS_E");
  bg_p = Tagged(engine(), "AwakingPlayerFX");
  if (!mybody) mybody = getComponent<aloft::Rigidbody2D>();
}

void Followplayer_or_enemy_electricityAfterTranformation::turnToward(aloft::Vec3 from,
                                                                     aloft::Vec3 target) {
  // The factor turns radians into degrees, so a target one unit left and one up gives atan2(1,
  // -1), or 135.
  angle = std::atan2(target.y - from.y, target.x - from.x) * 57.29578f;
  if (mybody)
    mybody->setRotation(angle);
  else
    transform().setRotation(angle);
}

void Followplayer_or_enemy_electricityAfterTranformation::follow(const aloft::Transform& anchor) {
  transform().setPosition(anchor.position());
  transform().setRotation(anchor.rotation());
}

void Followplayer_or_enemy_electricityAfterTranformation::setHeight(float y) {
  transform().localScale.y = y;
}

void Followplayer_or_enemy_electricityAfterTranformation::update() {
  playerTarget = Tagged(engine(), "Player");
  FindEnemy = Tagged(engine(), "enemy");
  if (!playerTarget || !FindEnemy) return;
  // Without electricity the effect is not moved here, only turned. With it, an angle beyond the
  // limit leaves the height as it was.
  if (e_p) {
    if (electricity) follow(*playerTarget);
    turnToward(transform().position(), FindEnemy->position());
    if (Upright(angle))
      setHeight(kBodyHeight);
    else if (!electricity)
      setHeight(-kBodyHeight);
  }
  if (E_e) {
    follow(*FindEnemy);
    turnToward(transform().position(), playerTarget->position());
    setHeight(Upright(angle) ? kBodyHeight : -kBodyHeight);
  }
  if (isPlayer && bg_p) {
    follow(*bg_p);
    turnToward(transform().position(), FindEnemy->position());
    setHeight(Upright(angle) ? kAnchorHeight : -kAnchorHeight);
  }
  if (isEnemy && bg) {
    follow(*bg);
    turnToward(transform().position(), playerTarget->position());
    setHeight(Upright(angle) ? kAnchorHeight : -kAnchorHeight);
  }
}

ALOFT_REFLECT(Followplayer_or_enemy_electricityAfterTranformation) {
  ALOFT_MEMBER(playerTarget);
  ALOFT_MEMBER(FindEnemy);
  ALOFT_MEMBER(isPlayer);
  ALOFT_MEMBER(isEnemy);
  ALOFT_MEMBER(e_p);
  ALOFT_MEMBER(E_e);
  ALOFT_MEMBER(electricity);
  ALOFT_MEMBER(angle);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(bg);
  ALOFT_MEMBER(bg_p);
}
