#include "match/GamePlayManeger.h"

#include "platform/core/Registrar.h"

aloft::Ref<GamePlayManeger> GamePlayManeger::instance;

void GamePlayManeger::GameWin() {}
void GamePlayManeger::NoThanksForRewardPAnel() {}

ALOFT_REFLECT(GamePlayManeger) {
  ALOFT_MEMBER(WarningText);
  ALOFT_MEMBER(warningTextAnimator);
  ALOFT_MEMBER(disAbleTheText);
  ALOFT_MEMBER(collisionPlayer);
  ALOFT_MEMBER(collisionEnemy);
  ALOFT_MEMBER(GameWin);
  ALOFT_MEMBER(NoThanksForRewardPAnel);
  ALOFT_STATIC(instance);
}
