#include "fighter/enemy/universal_anemy_attck.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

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
void universal_anemy_attck::resumeTime() {}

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
  ALOFT_MEMBER(resumeTime);
}
