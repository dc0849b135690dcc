#include "fighter/enemy/universal_anemy_attck.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"

void universal_anemy_attck::awake() { anime = getComponent<aloft::Animator>(); }

void universal_anemy_attck::start() {
  if (aloft::GameObject* edge = engine().findWithTag("GameEdge_push1"))
    GameEdge_push1 = &edge->transform();
  if (aloft::GameObject* edge = engine().findWithTag("GameEdge_push2"))
    GameEdge_push2 = &edge->transform();
}

void universal_anemy_attck::CounterAttack() {}
void universal_anemy_attck::SpecialAttack_1() {}
void universal_anemy_attck::SpecialAttack2() {}
void universal_anemy_attck::ShurikenShoot() {}
void universal_anemy_attck::Instent_Transmission() {}
void universal_anemy_attck::DolyCameraOn() {}
void universal_anemy_attck::DolyCameraOff() {}
void universal_anemy_attck::resumeTime() {
  aloft::Time::setTimeScale(1);
  if (aloft::Animator* a = anime.get()) a->unscaledTime = false;
}

void universal_anemy_attck::StopTime() {
  aloft::Time::setTimeScale(0.05f);
  if (aloft::Animator* a = anime.get()) a->unscaledTime = true;
}

void universal_anemy_attck::hit1() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hit");
}
void universal_anemy_attck::hit2() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("punch 2");
}
void universal_anemy_attck::hit3() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("punch 3");
}
void universal_anemy_attck::knockdown() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hurt big");
}
void universal_anemy_attck::knockdownPlayer() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("hurt big");
}
void universal_anemy_attck::shuriken_Shoot() {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance("shuriken shoot");
}
void universal_anemy_attck::knockDownsupport_link_to_collision_dectection() { KnockDownHit = true; }

ALOFT_REFLECT(universal_anemy_attck) {
  ALOFT_MEMBER(followPlayer);
  ALOFT_MEMBER(attackplayer);
  ALOFT_MEMBER(attackP);
  ALOFT_MEMBER(KnockDownHit);
  ALOFT_MEMBER(EnemyCanDoJutsu);
  ALOFT_MEMBER(DolyCameraStatus);
  ALOFT_MEMBER(jutsuIsGoingOn);
  ALOFT_MEMBER(col);
  ALOFT_MEMBER(col2);
  ALOFT_MEMBER(GameEdge_push1);
  ALOFT_MEMBER(GameEdge_push2);
  ALOFT_MEMBER(IsSkeleton);
  ALOFT_MEMBER(anime);
  ALOFT_MEMBER(CounterAttack);
  ALOFT_MEMBER(SpecialAttack_1);
  ALOFT_MEMBER(SpecialAttack2);
  ALOFT_MEMBER(ShurikenShoot);
  ALOFT_MEMBER(Instent_Transmission);
  ALOFT_MEMBER(DolyCameraOn);
  ALOFT_MEMBER(DolyCameraOff);
  ALOFT_MEMBER(hit1);
  ALOFT_MEMBER(hit2);
  ALOFT_MEMBER(hit3);
  ALOFT_MEMBER(knockdown);
  ALOFT_MEMBER(knockdownPlayer);
  ALOFT_MEMBER(shuriken_Shoot);
  ALOFT_MEMBER(knockDownsupport_link_to_collision_dectection);
  ALOFT_MEMBER(StopTime);
  ALOFT_MEMBER(resumeTime);
}
