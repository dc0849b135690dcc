/*
 * Gives a fighter's skeleton its skin and switches its visual extras: the It object, the
 * projectile object, the ghost trail, the charge effect and some sounds. The operations are
 * registered by name and rely on the references that start fills in, though a missing one is
 * mostly just skipped. Iton and GhostingOn each start a routine that undoes them after a delay.
 * For a henchman, start also derives skin and health from GameManager.
 */
#include "presentation/Skeleton_Animation_Utilities.h"

#include "combat/Enemy_Health_Script.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "state/GameManager.h"

namespace {

constexpr float kGhostSeconds = 0.5f;
constexpr const char* kChargeFx = "ChakraEffect/goldenColorCh_FX Variant2";
constexpr const char* kTransformedSkin = "hair_1";
constexpr float kHenchmanHealth = 30;

// Both ends are inclusive, and `size` is how many numbers pass before the skins repeat.
struct Block {
  int first, last, size;
};
// Henchman numbers past 13 come in blocks; the skin is the number's place in its block.
constexpr Block kBlocks[] = {{14, 104, 13}, {105, 128, 6}, {129, 144, 4}, {145, 160, 16}};

void PlayOnInstance(const char* name) {
  Player_and_Enemy_sounder_holder_script::PlayOnInstance(name);
}

}  // namespace

// Entry i is "hair_i", so a skin slot and the number in its skin name are the same.
Skeleton_Animation_Utilities::Skeleton_Animation_Utilities() {
  for (std::size_t i = 0; i < Skins_Name.size(); ++i) Skins_Name[i] = "hair_" + std::to_string(i);
}

// Numbers 0 to 13 are their own slot; later ones cycle from 1 to the block's size. Henchman 26
// gives (26 - 14) % 13 + 1 = 13, 27 starts again at 1, and 128 gives 23 % 6 + 1 = 6. `known` is
// needed because 0 is also a real slot, that of henchman 0.
int Skeleton_Animation_Utilities::HenchmanSkinSlot(int henchman, bool& known) {
  known = true;
  if (henchman >= 0 && henchman <= 13) return henchman;
  for (const Block& b : kBlocks)
    if (henchman >= b.first && henchman <= b.last) return (henchman - b.first) % b.size + 1;
  known = false;
  return 0;
}

// References set by scene data are kept for MeshRenderer and Ghosting_Component, but M is always
// looked up again, on this object first and then below it. The henchman set-up must come last,
// since ChangeEnemySkin does nothing without M.
void Skeleton_Animation_Utilities::start() {
  M = getComponent<aloft::SkeletonAnimation>();
  if (!M) M = gameObject().getComponentInChildren<aloft::SkeletonAnimation>(true);
  if (!MeshRenderer) MeshRenderer = M;
  if (!Ghosting_Component) {
    Ghosting_Component = getComponent<aloft::GhostTrail>();
    if (!Ghosting_Component)
      Ghosting_Component = gameObject().getComponentInChildren<aloft::GhostTrail>(true);
  }
  GhostingIsAlreadyOn = false;
  if (isHinchman) {
    InitializeSkinForHinchMen();
    InitializeHealthForHinchMen();
  }
}

// Without a GameManager, or with a number outside every block, the skeleton keeps the skin it has.
void Skeleton_Animation_Utilities::InitializeSkinForHinchMen() {
  const GameManager* game = GameManager::instance.get();
  if (!game) return;
  bool known = false;
  const int slot = HenchmanSkinSlot(game->HinchMenIndex, known);
  if (known) ChangeEnemySkin(slot);
}

void Skeleton_Animation_Utilities::ChangeEnemySkin(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= Skins_Name.size()) return;
  if (M) M->setSkin(Skins_Name[index]);
}

void Skeleton_Animation_Utilities::InitializeHealthForHinchMen() {
  const GameManager* game = GameManager::instance.get();
  auto* health = getComponent<Enemy_Health_Script>();
  if (!game || !health) return;
  const int progress = game->HowMANyStageIsUnlocked_M;
  health->Current_health = kHenchmanHealth;
  // The limits are inclusive: progress 150 still gives 30, 151 gives 60, 500 gives 60 and 501
  // gives 90.
  health->Max_health = progress <= 150 ? 30 : progress <= 500 ? 60 : 90;
  // Comes after both fields are written, so the bar is computed from the henchman's values.
  if (health->healthBar) health->healthBar->setValue(health->culculateHealth());
}

// Swaps the character for the It object: one is shown while the other's renderer is off, until
// Itoff swaps them back after ItTimerOff seconds.
void Skeleton_Animation_Utilities::Iton() {
  if (It) It->setActive(true);
  if (MeshRenderer) MeshRenderer->rendererEnabled = false;
  PlayOnInstance("instent");
  ITOFF(ItTimerOff);
}

// Differs from Itoff only in letter case: this one waits for `delay` first, while Itoff acts at
// once. Both names are registered, so content must spell them exactly.
void Skeleton_Animation_Utilities::ITOFF(float delay) { startRoutine(ItOffAfter(delay)); }

aloft::Routine Skeleton_Animation_Utilities::ItOffAfter(float seconds) {
  co_await aloft::Wait(seconds);
  Itoff();
}

void Skeleton_Animation_Utilities::Itoff() {
  if (It) It->setActive(false);
  if (MeshRenderer) MeshRenderer->rendererEnabled = true;
}

// The flag is set even when there is no object to show, so readers of ProjectileIsOn do not depend
// on it.
void Skeleton_Animation_Utilities::ProjectileOn() {
  if (ProjectileOnAndOffObject) ProjectileOnAndOffObject->setActive(true);
  ProjectileIsOn = true;
}

void Skeleton_Animation_Utilities::ProjectileOff() {
  if (ProjectileOnAndOffObject) ProjectileOnAndOffObject->setActive(false);
  ProjectileIsOn = false;
}

// Calls made while the trail is on are ignored and do not extend it: a second call 0.3 seconds in
// still ends at 0.5. The guard also keeps a single switch-off routine pending.
void Skeleton_Animation_Utilities::GhostingOn() {
  if (GhostingIsAlreadyOn) return;
  if (Ghosting_Component) Ghosting_Component->ghostingEnabled = true;
  GhostingIsAlreadyOn = true;
  startRoutine(GhostingOffAfter(kGhostSeconds));
}

aloft::Routine Skeleton_Animation_Utilities::GhostingOffAfter(float seconds) {
  co_await aloft::Wait(seconds);
  if (Ghosting_Component) Ghosting_Component->ghostingEnabled = false;
  GhostingIsAlreadyOn = false;
}

void Skeleton_Animation_Utilities::SolenCharge() {
  // Twice: once on the holder found in the scene, once on the one that woke last.
  if (auto* holder = engine().findObjectOfType<Player_and_Enemy_sounder_holder_script>())
    holder->play("SolenCharge");
  PlayOnInstance("SolenCharge");
}

void Skeleton_Animation_Utilities::HAASoundSolen() { PlayOnInstance("Solen_HAAA"); }
void Skeleton_Animation_Utilities::SolenWave() { PlayOnInstance("SolenWave"); }

void Skeleton_Animation_Utilities::LoadChargeFx() {
  aloft::GameObject* fx = engine().content().tryResource(kChargeFx);
  if (!fx || !chPos) {
    aloft::Log::warn("skeleton", "no golden charge effect or no anchor for it");
    return;
  }
  engine().instantiate(*fx, chPos->transform().position(), 0, chPos.get());
  auto* chakra = getComponent<Chakra_load_Script_player>();
  // Looked up after the effect is instantiated, so the search can take in the new object. When no
  // tagged object is found, ChakraFX keeps its old value.
  aloft::GameObject* glow = engine().findWithTag("ChakraFX_P");
  if (chakra && glow) chakra->ChakraFX = glow->getComponentInChildren<aloft::ParticleSystem>(true);
}

// Does nothing for characters not marked as having a second skin.
void Skeleton_Animation_Utilities::CharacterTranformationSkinChange() {
  if (IsCharacterHaveSkinToChange && M) M->setSkin(kTransformedSkin);
}

ALOFT_REFLECT(Skeleton_Animation_Utilities) {
  // After the health components' own set-up, so a henchman keeps its pool.
  r.order(10);
  ALOFT_MEMBER(M);
  ALOFT_MEMBER(Ghosting_Component);
  ALOFT_MEMBER(MeshRenderer);
  ALOFT_MEMBER(It);
  ALOFT_MEMBER(ItTimerOff);
  ALOFT_MEMBER(GhostingIsAlreadyOn);
  ALOFT_MEMBER(ProjectileOnAndOffObject);
  ALOFT_MEMBER(ProjectileIsOn);
  ALOFT_MEMBER(chPos);
  ALOFT_MEMBER(IsCharacterHaveSkinToChange);
  ALOFT_MEMBER(isHinchman);
  ALOFT_MEMBER(Iton);
  ALOFT_MEMBER(Itoff);
  ALOFT_MEMBER(ITOFF);
  ALOFT_MEMBER(ProjectileOn);
  ALOFT_MEMBER(ProjectileOff);
  ALOFT_MEMBER(GhostingOn);
  ALOFT_MEMBER(SolenCharge);
  ALOFT_MEMBER(HAASoundSolen);
  ALOFT_MEMBER(SolenWave);
  ALOFT_MEMBER(LoadChargeFx);
  ALOFT_MEMBER(CharacterTranformationSkinChange);
  ALOFT_MEMBER(InitializeSkinForHinchMen);
  ALOFT_MEMBER(ChangeEnemySkin);
  ALOFT_MEMBER(InitializeHealthForHinchMen);
}
