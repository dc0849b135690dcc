#include "fighter/player/touchControl.h"

#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/Instent_tranmission.h"
#include "fighter/player/ManaWarning.h"
#include "fighter/player/PlayerTranformation.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace {

// The player fighter is created when the scene starts; the buttons look for it this much later.
constexpr float kLookupDelaySeconds = 0.6f;
constexpr float kStarCost = 35;
// The teleport costs 30, but the warning already shows below 40.
constexpr float kTeleportWarningBelow = 40;

}  // namespace

void touchControl::start() { startRoutine(FindPlayerAfter(kLookupDelaySeconds)); }

aloft::Routine touchControl::FindPlayerAfter(float seconds) {
  co_await aloft::Wait(seconds);
  FindPlayer();
}

void touchControl::FindPlayer() {
  lookedUp_ = true;
  aloft::GameObject* player = engine().findWithTag("Player");
  if (!player) return;
  PlayerC = player->getComponent<playercontroller>();
  chakraLoad = player->getComponent<Chakra_load_Script_player>();
  block = player->getComponent<Blocking>();
  attack = player->getComponent<::attack>();
  Player_jutsu = player->getComponent<Player_Special_jutsu>();
  Itransmission = player->getComponent<Instent_tranmission>();
  Ptransform = player->getComponent<PlayerTranformation>();
}

bool touchControl::frozen() const { return PlayerC && PlayerC->timerstart; }
bool touchControl::shieldUp() const { return block && block->blocking_is_on; }
bool touchControl::techniqueReady() const { return Player_jutsu && Player_jutsu->JutsuIsOn; }
float touchControl::chakra() const { return chakraLoad ? chakraLoad->Chakra : 0; }

void touchControl::onPointerDown() {
  if (!lookedUp_) return;      // too early: the fighter's parts are not known yet
  if (!PlayerC) FindPlayer();  // the fighter came later than the lookup
  if (!PlayerC) return;

  if (Shuriken_Shooting && !frozen()) {
    if (Player_jutsu) Player_jutsu->shurikenShoot();
    // The chakra left after the throw decides the warning.
    if (chakraLoad && chakra() < kStarCost) ShowNotEnoughManaWarning(*this);
  }

  if (ChakraLoadButton && techniqueReady() && chakraLoad && chakra() < chakraLoad->maxChakra) {
    chakraLoad->startChakraLoad();
    if (Itransmission) Itransmission->CanDoInstentTranmmision = false;
    PlayerC->canwalk = false;
    PlayerC->IsAttacking = false;
  }

  if (IsBlockingButton && !frozen()) {
    // Both gates open first, so a press during a technique frees the fighter without a shield.
    PlayerC->IsAttacking = true;
    PlayerC->canwalk = true;
    if (techniqueReady() && block) block->blockingOn();
    if (shieldUp()) {
      PlayerC->canwalk = false;
      PlayerC->IsAttacking = false;
    }
  }

  if (bigJutsu && Player_jutsu) {
    if (chakra() < Player_jutsu->MinimumAmountOfChakraForJustsu2) {
      ShowNotEnoughManaWarning(*this);
    } else if (!shieldUp() && !frozen()) {
      Player_jutsu->BiG_jutsu();
      if (chakraLoad) chakraLoad->stopChakraLoad();
    }
  }

  if (Ismeleeattacking && !frozen() && attack && !attack->allowA) attack->attack_combo();

  if (jutsu_2 && Player_jutsu) {
    if (chakra() < Player_jutsu->MinimumAmountOfChakraForJustsu1) {
      ShowNotEnoughManaWarning(*this);
    } else if (!shieldUp() && !frozen()) {
      Player_jutsu->Small_jutsu();
      if (chakraLoad) chakraLoad->stopChakraLoad();
    }
  }

  if (Instent_transmission && !frozen()) {
    if (Itransmission) Itransmission->instant_tranMission();
    if (chakraLoad && chakra() < kTeleportWarningBelow) ShowNotEnoughManaWarning(*this);
  }

  // The transformation checks its own price and shows its own warning.
  if (isTranforming && Ptransform) Ptransform->TranformStart();
}

void touchControl::onPointerUp() {
  if (!lookedUp_ || !PlayerC) return;

  if (ChakraLoadButton) {
    if (chakraLoad) chakraLoad->stopChakraLoad();
    if (Itransmission) Itransmission->CanDoInstentTranmmision = true;
    const bool ready = techniqueReady();
    PlayerC->IsAttacking = ready;
    PlayerC->canwalk = ready;
  }

  if (IsBlockingButton) {
    if (block) block->blockingOff();
    PlayerC->canwalk = true;
    PlayerC->IsAttacking = true;
  }

  if (Instent_transmission && !shieldUp() && techniqueReady() && Itransmission)
    Itransmission->AllowMovement();

  // Marked even when the transformation was refused; the enemy's own watches this flag.
  if (isTranforming && Ptransform) Ptransform->istranformed = true;
}

ALOFT_REFLECT(touchControl) {
  ALOFT_MEMBER(ChakraLoadButton);
  ALOFT_MEMBER(IsBlockingButton);
  ALOFT_MEMBER(bigJutsu);
  ALOFT_MEMBER(Ismeleeattacking);
  ALOFT_MEMBER(jutsu_2);
  ALOFT_MEMBER(Instent_transmission);
  ALOFT_MEMBER(Shuriken_Shooting);
  ALOFT_MEMBER(isTranforming);
  ALOFT_MEMBER(PlayerC);
  ALOFT_MEMBER(chakraLoad);
  ALOFT_MEMBER(block);
  ALOFT_MEMBER(attack);
  ALOFT_MEMBER(Player_jutsu);
  ALOFT_MEMBER(Itransmission);
  ALOFT_MEMBER(Ptransform);
  ALOFT_MEMBER(FindPlayer);
}

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames =
    aloft::DeclareContentNames<touchControl>(aloft::ContentNames().tags({"Player"}));
}  // namespace
