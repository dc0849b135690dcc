/*
 * Drives the enemy's chakra meter from the physics step. `start` collects the animator, the AI and
 * the meter widgets, then starts a routine that builds the two charge effects after a short wait.
 * Each step handles a full meter first, then adds a point while `ch` is set, then ends the sound
 * and the effect once the maximum is reached. The widgets, the AI and the effects may be absent,
 * so they are tested before use.
 */
#include "fighter/enemy/Chakra_load_Script.h"

#include "fighter/ChakraEffects.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/services/Random.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "state/NumberText.h"

namespace {

constexpr float kEffectDelayRealSeconds = 0.7f;
constexpr float kChoiceDelay = 0.3f;
constexpr float kCloseRange = 4;

}  // namespace

Chakra_load_Script::Chakra_load_Script() : ChakraClourCodeNameFetch(ChakraEffectPaths()) {}

void Chakra_load_Script::start() {
  anim_ = getComponent<aloft::Animator>();
  universal = getComponent<universal_anemy_attck>();
  if (aloft::GameObject* text = engine().find("dorvel chakra_text"))
    chakratext = text->getComponent<aloft::Text>();
  if (aloft::GameObject* bar = engine().find("Enemy chakra bar"))
    chackra_bar = bar->getComponent<aloft::Slider>();
  RefreshMeter();
  startRoutine(LoadEffectsAfter(kEffectDelayRealSeconds));
  // Found after the routine is started, yet in time: the routine waits 0.7 real seconds before it
  // needs the anchor.
  chPos = FindDescendant(gameObject(), "ChakraFx_pos01");
}

void Chakra_load_Script::fixedUpdate() { Chakra_load(); }

void Chakra_load_Script::Chakra_load() {
  universal_anemy_attck* ai = universal.get();
  // The full-meter rule fires on the exact maximum only; a gain past it never triggers it.
  if (Chakra == maxChakra) {
    // Charging ends at the full meter even in a practice fight, where no attack follows.
    ch = false;
    if (ai && !EnemyPracticeFight()) {
      const float d = ai->DistanceToPlayer();
      // At a distance of 6 a technique is chosen after the delay, at 3 the melee starts at once,
      // and at exactly 4 both conditions hold.
      if (d >= kCloseRange) startRoutine(ChooseTechniqueAfter(kChoiceDelay));
      if (d <= kCloseRange && !ai->jutsuIsGoingOn) {
        ai->attackP = true;
        ai->attackplayer = true;
        // Also keeps the next step from starting the melee again while the meter is still full.
        ai->jutsuIsGoingOn = true;
      }
    }
  }
  if (ch && Chakra <= maxChakra) {
    // From 249 this step reaches 250 and the effect is stopped below; the full-meter rule above
    // sees 250 in the next step.
    Chakra += 1;
    if (ai) {
      ai->followPlayer = false;
      ai->attackplayer = false;
      ai->resumeTime();
    }
    if (anim_) anim_->play("Chakra_load");
    RefreshMeter();
    // `fxon` makes the effect start once per charge instead of restarting on each physics step.
    if (!fxon) {
      if (ChakraFX) ChakraFX->play();
      fxon = true;
    }
  }
  if (Chakra >= maxChakra) {
    if (auto* sounds = Player_and_Enemy_sounder_holder_script::Instance.get())
      sounds->chakraSound = false;
    if (fxon) {
      fxon = false;
      if (ChakraFX) ChakraFX->stop();
    }
  }
}

aloft::Routine Chakra_load_Script::ChooseTechniqueAfter(float seconds) {
  co_await aloft::Wait(seconds);
  // The AI is tested after the wait, since it may have gone in the meantime.
  if (universal) universal->attack_or_Follow(aloft::Random::Range(1, 2));
  ch = false;
}

float Chakra_load_Script::chakracalculation() const {
  // The bar's fill as a fraction: 125 of 250 gives 0.5. A zero maximum gives 0 instead of a
  // division by zero.
  return maxChakra != 0 ? Chakra / maxChakra : 0;
}

void Chakra_load_Script::RefreshMeter() {
  if (chackra_bar) chackra_bar->setValue(chakracalculation());
  if (chakratext) chakratext->text = DefaultFloatText(Chakra);
}

aloft::Routine Chakra_load_Script::LoadEffectsAfter(float realSeconds) {
  co_await aloft::WaitReal(realSeconds);
  LoadChakraFX();
  ChangeChakraEffectAfterTranformation();
}

void Chakra_load_Script::LoadChakraFX() {
  // The flags must be listed in the order of the effect paths. When no effect is made, the earlier
  // reference is kept.
  if (auto* fx = CreateEffects({Rose, Aqua, green, red, Golden, blue, purple})) ChakraFX = fx;
}

void Chakra_load_Script::ChangeChakraEffectAfterTranformation() {
  if (auto* fx = CreateEffects({RoseT, AquaT, greenT, redT, GoldenT, blueT, purpleT}))
    ChakrafxAfterTranformation = fx;
}

aloft::ParticleSystem* Chakra_load_Script::CreateEffects(const std::array<bool, 7>& colours) {
  // A missing template was already reported when the content loaded.
  return SpawnChakraEffects(engine(), chPos.get(), colours, ChakraClourCodeNameFetch, false);
}

// Later charges play and stop the after-transformation effect. The reference is copied even when
// empty, in which case charging goes on without particles.
void Chakra_load_Script::ChakraFxChange() { ChakraFX = ChakrafxAfterTranformation; }

ALOFT_REFLECT(Chakra_load_Script) {
  ALOFT_MEMBER(Chakra);
  ALOFT_MEMBER(maxChakra);
  ALOFT_MEMBER(ch);
  ALOFT_MEMBER(MinimunChakraToPerformJutsu);
  ALOFT_MEMBER(chakratext);
  ALOFT_MEMBER(chackra_bar);
  ALOFT_MEMBER(universal);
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
  ALOFT_MEMBER(chPos);
  ALOFT_MEMBER(ChakraFX);
  ALOFT_MEMBER(ChakrafxAfterTranformation);
  ALOFT_MEMBER(fxon);
  ALOFT_MEMBER(Chakra_load);
  ALOFT_MEMBER(chakracalculation);
  ALOFT_MEMBER(LoadChakraFX);
  ALOFT_MEMBER(ChangeChakraEffectAfterTranformation);
  ALOFT_MEMBER(ChakraFxChange);
  ALOFT_MEMBER(RefreshMeter);
}
