#include "fighter/player/playerwalk.h"

#include <cmath>

#include "fighter/player/Blocking.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"

namespace {

// Animator parameters, resolved once: they are set every step.
const int kSpeedParam = aloft::Animator::parameterId("Speed");
const int kBlocktimerParam = aloft::Animator::parameterId("Blocktimer");
constexpr float kFacingScale = 0.5f;
}  // namespace

void playerwalk::awake() {
  mybody = getComponent<aloft::Rigidbody2D>();
  anim = getComponent<aloft::Animator>();
  blocking = getComponent<Blocking>();
}

void playerwalk::start() { canwalk = false; }

void playerwalk::update() {
  if (canwalk) {
    h = engine().input().axis("Horizontal");
    if (mybody) {
      aloft::Vec2 v = mybody->velocity();
      if (anim) anim->setInteger(kSpeedParam, static_cast<int>(std::fabs(v.x)));
      mybody->setVelocity({Speed * h, v.y});
    }
  }
  // The art faces left: walking right mirrors it.
  if (h < 0) transform().localScale.x = kFacingScale;
  if (h > 0) transform().localScale.x = -kFacingScale;

  const bool shieldUp = blocking && blocking->blocking_is_on;
  canwalk = !shieldUp;
  if (anim) anim->setInteger(kBlocktimerParam, shieldUp ? 1 : 0);
}

ALOFT_REFLECT(playerwalk) {
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(anim);
  ALOFT_MEMBER(blocking);
  ALOFT_MEMBER(Speed);
  ALOFT_MEMBER(h);
  ALOFT_MEMBER(canwalk);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
const bool kAnimatorUse =
    aloft::DeclareAnimatorUse<playerwalk>(aloft::AnimatorUse::Own().ints({"Speed", "Blocktimer"}));
}  // namespace
