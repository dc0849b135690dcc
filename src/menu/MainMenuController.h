#pragma once
// The main menu: navigation, mode choice and the hero previews.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class MainMenuController : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> StoryModeCharacterSelection;
  aloft::Ref<aloft::GameObject> buy_character_penal;
  aloft::Ref<aloft::GameObject> CharacterUnlockPenal_Claim;
  aloft::Ref<aloft::GameObject> NoInternetWarningPenal;
  aloft::Ref<aloft::Text> NoInternetPenalTxtAndWarningText;

  static aloft::Ref<MainMenuController> instance;

  void Fixing();
  void FixingTornamentandpractice();
  void CharacterUnlockPenal_claim();
  void Button_id_giver(std::string Button_id);

  // A fight may be left with the game paused or frozen on its result screen; the menu always
  // runs at normal speed.
  void awake() override;
  void start() override;
};
