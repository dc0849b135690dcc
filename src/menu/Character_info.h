#pragma once
// The roster of heroes and the story-mode henchmen, the stat boxes of the pickers, and the
// hero grids: one button per hero of the roster in the VS picker and in the picker shared by
// story mode, the tournament and practice, each with its portrait, name and lock, price and
// trial badges.

#include <string>
#include <vector>

#include "menu/Hinchmen_Scripts.h"
#include "menu/character_info_variable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class Character_info : public aloft::Component {
 public:
  std::vector<character_info_variable> CHARACTER_INFO;
  std::vector<Hinchmen_Scripts> HinchMens;

  // Player side, opponent side, the side being picked, the shared picker's copy of the player
  // side, and the hero-unlocked panel's name.
  aloft::Ref<aloft::Text> ATK, HP, CHAKRA, CRIT, NAME;
  aloft::Ref<aloft::Text> ATK_E, HP_E, CHAKRA_E, CRIT_E, NAME_E;
  aloft::Ref<aloft::Text> atk, hp, cha, crit, Name;
  aloft::Ref<aloft::Text> ATk_TP, HP_TP, CHAKRA_TP, CRIT_TP, NAME_TP;
  aloft::Ref<aloft::Text> NAME_CH;

  // Where the hero buttons go (the content of each grid's scroll view) and what they are
  // copied from.
  aloft::Ref<aloft::GameObject> HeroGridVS;
  aloft::Ref<aloft::GameObject> HeroGridStoryTournamentAndPractice;
  aloft::Ref<aloft::GameObject> HeroButton;
  // The object whose CharacterSelection and Character_info the buttons call.
  aloft::Ref<aloft::GameObject> Picker;

  static aloft::Ref<Character_info> instance;

  void CharcterInfo_Player(int index);
  void CharcterInfo_Enemy(int index);
  void TrailImageOnkrrheh();
  // Rebuilds both grids from CHARACTER_INFO (done when the menu wakes).
  void BuildHeroGrids();
  // Hides the four lock and price badges of every unlocked hero from `first` to `last`.
  void HideLockBadges(int first, int last);

  void awake() override;
  void start() override;

 private:
  void BuildGrid(aloft::GameObject* grid, bool sharedPicker);
};
