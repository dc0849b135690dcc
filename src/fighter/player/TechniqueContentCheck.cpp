/*
 * Turns a hero's technique flags into a list of animator triggers and states, then looks each one
 * up in the controller the hero's animator names. Needs only gathers the list; TechniqueProblem
 * fetches the components, settles whether the teleport flash is drawn by a skeleton, and does the
 * lookups. The first failing entry is returned as a sentence fragment without the hero's name, so
 * the order of the list decides which problem is reported.
 */
#include "fighter/player/TechniqueContentCheck.h"

#include <utility>
#include <vector>

#include "fighter/player/Instent_tranmission.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "presentation/Skeleton_Animation_Utilities.h"

namespace {

// (who asks for it, trigger or state, is it a state)
struct Need {
  std::string by;
  const char* name;
  bool state = false;
};

// The two skeleton arguments stay apart because they come from different components: `skeleton`
// lifts the trigger requirement of the strikes, `teleportSkeleton` that of the teleport.
std::vector<Need> Needs(const Player_Special_jutsu& j, bool skeleton, bool teleportSkeleton) {
  std::vector<Need> out;
  auto add = [&](bool on, const char* flag, const char* trigger) {
    if (on) out.push_back({std::string("Player_Special_jutsu.") + flag, trigger});
  };
  add(j.Do_Handsign_On_Big_jutsu, "Do_Handsign_On_Big_jutsu", "handsign");
  add(j.Do_Handsign_On_small_jutsu, "Do_Handsign_On_small_jutsu", "handsign");
  // When brannok is set it is named as the cause, even if the other two flags ask for the strike
  // as well.
  const bool strikes = j.brannok || (j.NewMethodVeriableDelayForJustu && j.ItMeleeTypeSP);
  add(strikes && !skeleton, j.brannok ? "brannok" : "ItMeleeTypeSP", "Instent_transmission");
  const std::pair<bool, const char*> timed[] = {
      {j.brannok, "brannok"},
      {j.NewMethodVeriableDelayForJustu, "NewMethodVeriableDelayForJustu"},
      {j.tavrin, "tavrin"},
      {j.palmyr, "palmyr"},
      {j.hestan, "hestan"},
      {j.NewChaTypeAttackInstant, "NewChaTypeAttackInstant"},
      {j.ForThoseWhoHavebothFireBallJutsu, "ForThoseWhoHavebothFireBallJutsu"},
      {j.longtimerforGravanTypeAttack, "longtimerforGravanTypeAttack"}};
  // Two flags that are both on list "sp" and "jutsu_2" twice; the repeat costs a second lookup,
  // and a missing trigger is blamed on the earlier flag.
  for (const auto& [on, flag] : timed) {
    add(on, flag, "sp");
    add(on, flag, "jutsu_2");
  }
  out.push_back({"the star throw", "shuriken_shoot"});
  if (!teleportSkeleton) out.push_back({"the teleport", "Instent_transmission"});
  out.push_back({"the transformation", "Tranformation", true});
  out.push_back({"the transformation", "idel", true});
  return out;
}

}  // namespace

std::string TechniqueProblem(const aloft::GameObject& fighter, aloft::ContentLibrary& content) {
  const auto* jutsu = fighter.getComponent<Player_Special_jutsu>();
  const auto* animator = fighter.getComponent<aloft::Animator>();
  // Without techniques, an animator or a controller name there is nothing to compare, which counts
  // as no problem.
  if (!jutsu || !animator || animator->controller.empty()) return "";
  const auto* walk = fighter.getComponent<playercontroller>();
  const auto* teleport = fighter.getComponent<Instent_tranmission>();
  const bool skeleton = walk && walk->IsSkeleton;
  const bool teleportSkeleton = teleport && teleport->usingSkeleton;
  if ((skeleton || teleportSkeleton) && !fighter.getComponent<Skeleton_Animation_Utilities>())
    return "is drawn as a skeleton (IsSkeleton / usingSkeleton) but has no "
           "Skeleton_Animation_Utilities for its teleport flash";
  const auto controller = aloft::LoadAnimatorController(content, animator->controller);
  for (const Need& need : Needs(*jutsu, skeleton, teleportSkeleton)) {
    if (need.state) {
      if (controller->findState(need.name) < 0)
        return need.by + " plays the state \"" + need.name + "\", which animator '" +
               animator->controller + "' does not have";
      continue;
    }
    const int p = controller->findParameter(need.name);
    // The index test has to come first, since a negative `p` must not reach `parameters`. A
    // parameter of the right name but another kind is also reported.
    if (p < 0 || controller->parameters[p].kind != aloft::AnimatorParameter::Kind::Trigger)
      return need.by + " sets the trigger \"" + need.name + "\", which animator '" +
             animator->controller + "' does not have";
  }
  return "";
}
