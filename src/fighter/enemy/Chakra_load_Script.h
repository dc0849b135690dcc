#pragma once
// The enemy's chakra: charging one chakra per physics step while `ch` is set, the meter (bar
// and number), the charge effect in the hero's colour, and the full-meter rule that launches a
// technique (or the melee, with the player close) by itself.

#include <array>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Widgets.h"

class universal_anemy_attck;

class Chakra_load_Script : public aloft::Component {
 public:
  Chakra_load_Script();

  float Chakra = 1;
  float maxChakra = 250;
  bool ch = false;
  int MinimunChakraToPerformJutsu = 0;
  aloft::Ref<aloft::Text> chakratext;     // "dorvel chakra_text"
  aloft::Ref<aloft::Slider> chackra_bar;  // "Enemy chakra bar"
  aloft::Ref<universal_anemy_attck> universal;
  // The charge effect's colour before and after the transformation.
  bool Rose = false, Aqua = false, green = false, red = false, Golden = false, blue = false,
       purple = false;
  bool RoseT = false, AquaT = false, greenT = false, redT = false, GoldenT = false, blueT = false,
       purpleT = false;
  std::vector<std::string> ChakraClourCodeNameFetch;  // effect resource paths, by colour
  aloft::Ref<aloft::GameObject> chPos;                // the child "ChakraFx_pos01"
  aloft::Ref<aloft::ParticleSystem> ChakraFX;
  aloft::Ref<aloft::ParticleSystem> ChakrafxAfterTranformation;
  bool fxon = false;

  void start() override;
  void fixedUpdate() override;

  void Chakra_load();
  float chakracalculation() const;
  void LoadChakraFX();
  void ChangeChakraEffectAfterTranformation();
  void ChakraFxChange();
  // Writes the number and the bar from `Chakra`.
  void RefreshMeter();

 private:
  aloft::Routine LoadEffectsAfter(float realSeconds);
  aloft::Routine ChooseTechniqueAfter(float seconds);
  aloft::ParticleSystem* CreateEffects(const std::array<bool, 7>& colours);
  aloft::Ref<aloft::Animator> anim_;
};
