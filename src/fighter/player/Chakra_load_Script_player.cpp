/*
 * Keeps the player's chakra value, raises it frame by frame while `ch` is set, and shows it as a
 * number and a bar. startChakraLoad and stopChakraLoad only switch the charge, its clip and its
 * glow; update does the adding. The glows are created by a routine some time after start, so
 * ChakraFX can be empty and its users test it first. Two sets of glows are made, and
 * ChakraFxChange moves ChakraFX from the first to the second.
 */
#include "fighter/player/Chakra_load_Script_player.h"

#include "fighter/ChakraEffects.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/physics/Physics.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "state/NumberText.h"

namespace {

// Animator parameters, resolved once: they are set every step.
const int kChakraOnParam = aloft::Animator::parameterId("ChakraOn");

// This is a step per frame, not per second, so the charging speed follows the frame rate: from 100
// to a maximum of 200 takes 50 charging frames, whatever their length.
constexpr float kChargePerFrame = 2;
constexpr float kStartChakra = 100;
constexpr float kGlowDelayRealSeconds = 0.5f;
constexpr float kJutsuGlowSeconds = 0.6f;
// Below this the value is taken as broken and restarts at 1.
constexpr float kLowestChakra = -10;

}  // namespace

Chakra_load_Script_player::Chakra_load_Script_player()
    : ChakraClourCodeNameFetch(ChakraEffectPaths()) {}

void Chakra_load_Script_player::awake() {
  if (aloft::GameObject* text = engine().find("Player_chakra_text"))
    chakratext = text->getComponent<aloft::Text>();
  // The bar's object name ends in a space.
  if (aloft::GameObject* bar = engine().find("Player chakra bar "))
    chackra_bar = bar->getComponent<aloft::Slider>();
  if (aloft::GameObject* value = engine().findWithTag("PlayerChakraValueTxt"))
    ChakraValue = value->getComponent<aloft::Text>();
  anim = getComponent<aloft::Animator>();
  blocking = getComponent<Blocking>();
  playerwalk = getComponent<playercontroller>();
}

void Chakra_load_Script_player::start() {
  // This replaces any value set on the component beforehand, while maxChakra is kept and has to be
  // set per hero.
  Chakra = kStartChakra;
  RefreshMeter();
  if (ChakraValue) ChakraValue->text = "/" + DefaultFloatText(maxChakra);
  ChakraMultiPlyer = kChargePerFrame;
  // The delay is counted in real time, so a slowed or stopped game clock does not hold the glows
  // back.
  startRoutine(CreateGlowsAfter(kGlowDelayRealSeconds));
}

void Chakra_load_Script_player::update() {
  // Spending may take the value a little below zero: -10 stays as it is, while -15 becomes 1.
  if (Chakra < kLowestChakra) {
    Chakra = 1;
    RefreshMeter();
  }

  if (Chakra == maxChakra) {
    // Charging ends by itself only on the exact maximum; a step past it leaves `ch` set.
    ch = false;
    setChakraSound(false);
  } else if (!ch) {
    // The sound is switched off in every frame without charging, so code that merely clears `ch`,
    // as Blocking::blockingOn does, silences it too.
    setChakraSound(false);
  } else if (Chakra <= maxChakra && !(blocking && blocking->blocking_is_on)) {
    Chakra += ChakraMultiPlyer;
    RefreshMeter();
    // The controller's body is preferred, with the fighter's own as the fallback. Its velocity is
    // zeroed on each charging frame, so the fighter does not drift while charging.
    aloft::Rigidbody2D* body = playerwalk ? playerwalk->mybody.get() : nullptr;
    if (!body) body = getComponent<aloft::Rigidbody2D>();
    if (body) body->setVelocity({0, 0});
    setChakraSound(true);
  }

  // This catches two cases the branches above leave open: the step just made reached the maximum
  // after the sound was switched on, or the value was already above the maximum and no branch ran.
  if (Chakra >= maxChakra) setChakraSound(false);
}

// Gives the filled share of the bar, for example 50 of 200 as 0.25. The result is not clamped, so
// a value outside 0..maxChakra gives a share outside 0..1.
float Chakra_load_Script_player::chakracalculation() const {
  // A hero without a maximum shows an empty bar rather than a broken one.
  return maxChakra > 0 ? Chakra / maxChakra : 0;
}

void Chakra_load_Script_player::RefreshMeter() {
  if (chakratext) chakratext->text = DefaultFloatText(Chakra);
  if (chackra_bar) chackra_bar->setValue(chakracalculation());
}

// The sound is a flag on the shared sound holder; without a holder in the scene the call does
// nothing.
void Chakra_load_Script_player::setChakraSound(bool on) const {
  if (auto* sounds = Player_and_Enemy_sounder_holder_script::Instance.get())
    sounds->chakraSound = on;
}

void Chakra_load_Script_player::startChakraLoad() {
  ch = true;
  if (anim) {
    anim->play("Chakra_load");
    anim->setBool(kChakraOnParam, true);
  }
  if (ChakraFX) ChakraFX->play();
}

void Chakra_load_Script_player::stopChakraLoad() {
  ch = false;
  setChakraSound(false);
  // The bool is cleared here as well as in ChakraFxOff, because that method returns early while
  // there is no glow and would leave the charging state on.
  if (anim) anim->setBool(kChakraOnParam, false);
  ChakraFxOff();
}

void Chakra_load_Script_player::ChakraFxOn() {
  if (ChakraFX) ChakraFX->play();
}

void Chakra_load_Script_player::ChakraFxOff() {
  if (!ChakraFX) return;
  ChakraFX->stop();
  if (anim) anim->setBool(kChakraOnParam, false);
}

void Chakra_load_Script_player::ChakraFxOnForJutsu() {
  if (!ChakraFX) return;
  ChakraFX->play();
  // The glow ends by itself after this time. Unlike ChakraFxOff, the routine leaves "ChakraOn" as
  // it is, so a technique's glow does not touch the charging state.
  startRoutine(StopGlowAfter(kJutsuGlowSeconds));
}

aloft::Routine Chakra_load_Script_player::StopGlowAfter(float seconds) {
  co_await aloft::Wait(seconds);
  if (ChakraFX) ChakraFX->stop();
}

aloft::Routine Chakra_load_Script_player::CreateGlowsAfter(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  // The anchor has to be found before the two loads below, since CreateGlows places the glows at
  // `chPos`.
  chPos = FindDescendant(gameObject(), "ChakraFx_pos01");
  LoadChakraFX();
  ChangeChakraEffectAfterTranformation();
}

void Chakra_load_Script_player::LoadChakraFX() {
  // The flags must stay in the order of the paths in ChakraClourCodeNameFetch: green is third here
  // and belongs to the third path. When no glow is created, ChakraFX keeps what it had.
  if (auto* glow = CreateGlows({Rose, Aqua, green, red, Golden, blue, purple})) ChakraFX = glow;
}

void Chakra_load_Script_player::ChangeChakraEffectAfterTranformation() {
  if (auto* glow = CreateGlows({RoseT, AquaT, greenT, redT, GoldenT, blueT, purpleT}))
    ChakrafxAfterTranformation = glow;
}

aloft::ParticleSystem* Chakra_load_Script_player::CreateGlows(const std::array<bool, 7>& colours) {
  return SpawnChakraEffects(engine(), chPos.get(), colours, ChakraClourCodeNameFetch, true);
}

// Destroys the one object the tag lookup returns. ChakraFX is not redirected here; ChakraFxChange
// does that.
void Chakra_load_Script_player::DesTroyOldChakraFx() {
  if (aloft::GameObject* glow = engine().findWithTag("ChakraFX_P")) engine().destroy(*glow);
}

void Chakra_load_Script_player::ChakraFxChange() { ChakraFX = ChakrafxAfterTranformation; }

ALOFT_REFLECT(Chakra_load_Script_player) {
  ALOFT_MEMBER(Chakra);
  ALOFT_MEMBER(maxChakra);
  ALOFT_MEMBER(ChakraMultiPlyer);
  ALOFT_MEMBER(ch);
  ALOFT_MEMBER(chakratext);
  ALOFT_MEMBER(chackra_bar);
  ALOFT_MEMBER(ChakraValue);
  ALOFT_MEMBER(anim);
  ALOFT_MEMBER(blocking);
  ALOFT_MEMBER(playerwalk);
  ALOFT_MEMBER(chPos);
  ALOFT_MEMBER(ChakraFX);
  ALOFT_MEMBER(ChakrafxAfterTranformation);
  ALOFT_MEMBER(Rose);
  ALOFT_MEMBER(Aqua);
  ALOFT_MEMBER(green);
  ALOFT_MEMBER(red);
  ALOFT_MEMBER(Golden);
  ALOFT_MEMBER(blue);
  ALOFT_MEMBER(purple);
  ALOFT_MEMBER(RoseT);
  ALOFT_MEMBER(AquaT);
  ALOFT_MEMBER(greenT);
  ALOFT_MEMBER(redT);
  ALOFT_MEMBER(GoldenT);
  ALOFT_MEMBER(blueT);
  ALOFT_MEMBER(purpleT);
  ALOFT_MEMBER(ChakraClourCodeNameFetch);
  ALOFT_MEMBER(chakracalculation);
  ALOFT_MEMBER(startChakraLoad);
  ALOFT_MEMBER(stopChakraLoad);
  ALOFT_MEMBER(ChakraFxOn);
  ALOFT_MEMBER(ChakraFxOff);
  ALOFT_MEMBER(ChakraFxOnForJutsu);
  ALOFT_MEMBER(LoadChakraFX);
  ALOFT_MEMBER(ChangeChakraEffectAfterTranformation);
  ALOFT_MEMBER(DesTroyOldChakraFx);
  ALOFT_MEMBER(ChakraFxChange);
  ALOFT_MEMBER(RefreshMeter);
}

// What the code above sets and plays on the animator (checked against it at start-up).
namespace {
// A clip or parameter newly used above has to be added to this list as well.
const bool kAnimatorUse = aloft::DeclareAnimatorUse<Chakra_load_Script_player>(
    aloft::AnimatorUse::Own().plays({"Chakra_load"}).bools({"ChakraOn"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<Chakra_load_Script_player>(
    aloft::ContentNames()
        .tags({"PlayerChakraValueTxt", "ChakraFX_P"})
        .objects({"Player_chakra_text", "Player chakra bar "})
        .resourceList(&Chakra_load_Script_player::ChakraClourCodeNameFetch,
                      "ChakraClourCodeNameFetch"));
}  // namespace
