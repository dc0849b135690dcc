#pragma once
// The player's chakra: charging while the charge button is held, the meter (bar and number)
// and the coloured glow around the fighter, picked per hero from seven effect templates and
// replaced after the transformation.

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

class Blocking;
class playercontroller;

class Chakra_load_Script_player : public aloft::Component {
 public:
  Chakra_load_Script_player();

  float Chakra = 1;
  float maxChakra = 0;
  float ChakraMultiPlyer = 0;  // added per frame while charging: 2 once started
  bool ch = false;             // charging is on

  aloft::Ref<aloft::Text> chakratext;     // "Player_chakra_text"
  aloft::Ref<aloft::Slider> chackra_bar;  // "Player chakra bar " (the name ends in a space)
  aloft::Ref<aloft::Text> ChakraValue;    // tagged "PlayerChakraValueTxt": "/" + maximum
  aloft::Ref<aloft::Animator> anim;
  aloft::Ref<Blocking> blocking;
  aloft::Ref<playercontroller> playerwalk;

  aloft::Ref<aloft::GameObject> chPos;  // the child "ChakraFx_pos01", where the glow sits
  aloft::Ref<aloft::ParticleSystem> ChakraFX;
  aloft::Ref<aloft::ParticleSystem> ChakrafxAfterTranformation;

  // The hero's glow colour, and its colour after the transformation.
  bool Rose = false, Aqua = false, green = false, red = false, Golden = false, blue = false,
       purple = false;
  bool RoseT = false, AquaT = false, greenT = false, redT = false, GoldenT = false, blueT = false,
       purpleT = false;
  // The glow templates' resource paths, in the order of the colour flags above.
  std::vector<std::string> ChakraClourCodeNameFetch;

  void awake() override;
  void start() override;
  void update() override;

  float chakracalculation() const;
  void startChakraLoad();
  void stopChakraLoad();
  void ChakraFxOn();
  void ChakraFxOff();
  void ChakraFxOnForJutsu();
  void LoadChakraFX();
  void ChangeChakraEffectAfterTranformation();
  void DesTroyOldChakraFx();
  void ChakraFxChange();

  // Writes the number and the bar from `Chakra`; every writer of `Chakra` calls it.
  void RefreshMeter();

 private:
  aloft::Routine CreateGlowsAfter(float realSeconds);
  aloft::Routine StopGlowAfter(float seconds);
  // Creates the glow of every set colour at `chPos`; the last one created is returned.
  aloft::ParticleSystem* CreateGlows(const std::array<bool, 7>& colours);
  void setChakraSound(bool on) const;
};
