/*
 * Aims the virtual camera at the two fighters once, then turns request flags into noise gains
 * every frame. Requesters only set a flag; the camera's update runs the timers, clears the flag
 * and zeroes the gains when the time is up. The effect component sets its flag on every update, so
 * a shake that has run out is asked for again.
 */
#include "presentation/cameraCS.h"

#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

namespace {
aloft::Transform* TransformWithTag(aloft::Engine& e, const char* tag) {
  aloft::GameObject* o = e.findWithTag(tag);
  return o ? &o->transform() : nullptr;
}
}  // namespace

void cameraCS::start() {
  vcam = getComponent<aloft::VirtualCamera>();
  v = vcam;
  virtualCameraNoise = vcam;
  Player = TransformWithTag(engine(), "Player");
  Enemy = TransformWithTag(engine(), "enemy");
  if (auto* cam = vcam.get()) {
    cam->lookAt = Enemy;
    cam->follow = Player;
  }
}

void cameraCS::setGains(float amplitude, float frequency) {
  if (auto* noise = virtualCameraNoise.get()) {
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
  }
}

void cameraCS::update() {
  const float dt = aloft::Time::deltaTime();
  // Blast, then soft punch, then hard punch: a later kind's gains win within a frame.
  if (BlastCameraSHakeTimerON) {
    setGains(10, 50);
    a += dt;
  }
  // Tested outside the flag's block, so a TimerForBlast of 0 ends a blast in the frame that began
  // it.
  if (a >= TimerForBlast) {
    BlastCameraSHakeTimerON = false;
    a = resetTIMER;
    setGains(0, 0);
  }
  // The two punch shakes share one elapsed time.
  if (SoftpunchCameraShakeTimerON) {
    setGains(5, 11);
    timer += dt;
  }
  if (timer >= 0.1f) {
    SoftpunchCameraShakeTimerON = false;
    timer = resetTIMER;
    setGains(0, 0);
  }
  if (HardpunchCameraShakeTimerON) {
    setGains(9, 20);
    timer += dt;
  }
  // With both punch flags on, the shared time advances twice a frame. At 0.03 s a frame it reads
  // 0.06 here, then 0.12 in the second frame, which ends the hard punch while the soft flag stays
  // on.
  if (timer >= 0.1f) {
    HardpunchCameraShakeTimerON = false;
    timer = resetTIMER;
    setGains(0, 0);
  }
}

void shak::update() {
  // The lookup repeats each frame until the tagged camera is found; after that the kept reference
  // serves.
  if (!cs.get())
    if (aloft::GameObject* o = engine().findWithTag("MainCamera01"))
      cs = o->getComponent<cameraCS>();
  cameraCS* c = cs.get();
  if (!c) return;
  if (isShuriken)
    c->SoftpunchCameraShakeTimerON = true;
  else
    c->BlastCameraSHakeTimerON = true;
}

ALOFT_REFLECT(cameraCS) {
  ALOFT_MEMBER(Player);
  ALOFT_MEMBER(Enemy);
  ALOFT_MEMBER(vcam);
  ALOFT_MEMBER(v);
  ALOFT_MEMBER(virtualCameraNoise);
  ALOFT_MEMBER(BlastCameraSHakeTimerON);
  ALOFT_MEMBER(SoftpunchCameraShakeTimerON);
  ALOFT_MEMBER(HardpunchCameraShakeTimerON);
  ALOFT_MEMBER(a);
  ALOFT_MEMBER(TimerForBlast);
  ALOFT_MEMBER(timer);
}

ALOFT_REFLECT(shak) {
  ALOFT_MEMBER(isShuriken);
  ALOFT_MEMBER(cs);
}

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames =
    aloft::DeclareContentNames<cameraCS>(aloft::ContentNames().tags({"MainCamera01"}));
}  // namespace
