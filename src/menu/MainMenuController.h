#pragma once
// The main menu: navigation, mode choice and the hero previews.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class MainMenuController : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> StoryModeCharacterSelection;

  static aloft::Ref<MainMenuController> instance;

  void Fixing();
  void FixingTornamentandpractice();

  // A fight may be left with the game paused or frozen on its result screen; the menu always
  // runs at normal speed.
  void awake() override;
};
