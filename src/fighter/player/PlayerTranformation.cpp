/*
 * Runs the transformation as one sequence with a start and an end. An accepted press blocks the
 * player's moves, spawns the effects, halts the enemy and starts two routines: one slows game time
 * shortly afterwards, the other waits in real time and then undoes the slowdown, reopens the
 * moves, takes the chakra and switches the looks. The end routine must run, because it restores
 * both the time scale and the player's control.
 */
#include "fighter/player/PlayerTranformation.h"

#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/ManaWarning.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "presentation/Player_Speedline_BG.h"
#include "presentation/Skeleton_Animation_Utilities.h"

namespace {

constexpr float kCost = 250;
constexpr float kAnchorRise = 1.9f;
constexpr float kSequenceRealSeconds = 1;
constexpr float kTimeStopDelay = 0.3f;
constexpr float kStoppedTimeScale = 0.001f;
constexpr const char* kEffectFollower = "Followplayer_or_enemy_electricityAfterTranformation";

// The transformation effect's follower is the enemy side's component; it is reached by name.
void FollowPlayer(aloft::GameObject& effect) {
  // Walks the effect and all its descendants with an explicit stack, since the follower may sit at
  // any depth.
  std::vector<aloft::GameObject*> todo{&effect};
  while (!todo.empty()) {
    aloft::GameObject* o = todo.back();
    todo.pop_back();
    for (const auto& c : o->components()) {
      if (c->typeInfo().name != kEffectFollower) continue;
      for (auto [field, on] : {std::pair{"isPlayer", true}, std::pair{"isEnemy", false}})
        if (const aloft::FieldInfo* f = c->typeInfo().findField(field)) {
          // A field that yields no place or has no setter is skipped, leaving its value as it was.
          aloft::Place p = f->place(*c);
          if (p && p.ops->set) p.ops->set(p.ptr, aloft::Value(on));
        }
    }
    for (const auto& child : o->children()) todo.push_back(child.get());
  }
}

}  // namespace

void PlayerTranformation::start() {
  button = engine().find("Transformation");
  if (aloft::GameObject* anchor = engine().findWithTag("AwakingPlayerFX")) {
    bg = &anchor->transform();
    aloft::Vec3 p = anchor->transform().position();
    // Raised once, here, so the effect later appears 1.9 units above where the anchor was placed.
    anchor->transform().setPosition({p.x, p.y + kAnchorRise, p.z});
  }
  PlayerController = getComponent<playercontroller>();
  Attack = getComponent<attack>();
  anim = getComponent<aloft::Animator>();
  mybody = getComponent<aloft::Rigidbody2D>();
  chakra = getComponent<Chakra_load_Script_player>();
  if (aloft::GameObject* enemy = engine().findWithTag("enemy"))
    UniversalEnemy = enemy->getComponent<universal_anemy_attck>();
  Skeleton = getComponent<Skeleton_Animation_Utilities>();
}

void PlayerTranformation::TranformStart() {
  // Exactly 250 is enough. A player without a chakra component gets the same warning as one who is
  // short of it.
  if (!chakra || chakra->Chakra < kCost) {
    ShowNotEnoughManaWarning(*this);
    return;
  }
  if (Attack) {
    Attack->DolyCameraOn();
    // Player_Special_jutsu tests this flag too, so neither technique can start during the
    // sequence.
    Attack->canDoUltimateJutsu = false;
  }
  const aloft::Vec3 here = transform().position();
  if (electricity_after_Tranformation)
    engine().instantiate(*electricity_after_Tranformation, here, 0).setActive(true);
  if (PlayerController) {
    PlayerController->canwalk = false;
    PlayerController->IsAttacking = false;
  }
  if (anim) anim->play("Tranformation");
  if (mybody) mybody->setVelocity({0, 0});
  if (TranformationFX) {
    // Without the tagged anchor the effect appears at the player's own position.
    const aloft::Vec3 at = bg ? bg->position() : here;
    aloft::GameObject& effect = engine().instantiate(*TranformationFX, at, 0);
    effect.setActive(true);
    FollowPlayer(effect);
  }
  if (UniversalEnemy) {
    UniversalEnemy->followPlayer = false;
    UniversalEnemy->attackplayer = false;
    if (UniversalEnemy->anime) UniversalEnemy->anime->setBool("fly", false);
  }
  chakra->DesTroyOldChakraFx();
  // The end is counted in real seconds because game time nearly halts after 0.3 s. At a scale of
  // 0.001, the remaining 0.7 s of a one-second game wait would last about 700 real seconds.
  startRoutine(EndAfter(kSequenceRealSeconds));
  if (anim) anim->unscaledTime = true;
  startRoutine(StopTimeAfter(kTimeStopDelay));
}

aloft::Routine PlayerTranformation::StopTimeAfter(float seconds) {
  co_await aloft::Wait(seconds);
  // Set again right before the slowdown, as Player_Special_jutsu::ResumeTime may have cleared it
  // on the player's animator meanwhile.
  if (anim) anim->unscaledTime = true;
  aloft::Time::setTimeScale(kStoppedTimeScale);
}

aloft::Routine PlayerTranformation::EndAfter(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  // Time is restored before anything else, so the steps below leave the fight running at normal
  // speed.
  aloft::Time::setTimeScale(1);
  if (anim) anim->unscaledTime = false;
  if (Attack) {
    Attack->canDoUltimateJutsu = true;
    Attack->DolyCameraOff();
  }
  if (PlayerController) {
    // True is the open state for both flags, as in Player_Special_jutsu::setGates.
    PlayerController->canwalk = true;
    PlayerController->IsAttacking = true;
  }
  if (chakra) {
    chakra->Chakra -= kCost;
    chakra->RefreshMeter();
  }
  if (anim) anim->play("idel");
  if (UniversalEnemy) {
    UniversalEnemy->followPlayer = false;
    UniversalEnemy->attackplayer = false;
    UniversalEnemy->attackP = false;
  }
  if (button) button->setActive(false);
  if (Skeleton) Skeleton->CharacterTranformationSkinChange();
  // Follows the skin change and closes what DesTroyOldChakraFx began at the press.
  if (chakra) chakra->ChakraFxChange();
  if (auto* speedLines = getComponent<Player_Speedline_BG>())
    if (speedLines->BG_M) speedLines->BG_M->setActive(false);
}

ALOFT_REFLECT(PlayerTranformation) {
  ALOFT_MEMBER(istranformed);
  ALOFT_MEMBER(button);
  ALOFT_MEMBER(bg);
  ALOFT_MEMBER(TranformationFX);
  ALOFT_MEMBER(electricity_after_Tranformation);
  ALOFT_MEMBER(PlayerController);
  ALOFT_MEMBER(Attack);
  ALOFT_MEMBER(anim);
  ALOFT_MEMBER(mybody);
  ALOFT_MEMBER(chakra);
  ALOFT_MEMBER(UniversalEnemy);
  ALOFT_MEMBER(Skeleton);
  ALOFT_MEMBER(TranformStart);
}
