#pragma once
// The fight scene's spawner: creates the player's hero and the opponent from templates chosen
// by the game state's selection (a henchman template in story mode).

#include <vector>

#include "fighter/player/Character_Spawner_Details_Strings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class sp_p : public aloft::Component {
 public:
  static aloft::Ref<sp_p> instance;

  // Built from the roster (roster/heroes.json, roster/henchmen.json) when the spawner starts.
  std::vector<Character_Spawner_Details_Strings> CharactersAddressString;  // by roster index
  std::vector<Character_Spawner_Details_Strings> HinchmenS;  // story henchmen, entries 1..17
  int count = 1;  // 1: the selected hero; 2: the fixed hero "tavrin"; else `Player` stays
  aloft::Ref<aloft::GameObject> Player;  // the templates to create
  aloft::Ref<aloft::GameObject> enemy;
  aloft::Ref<aloft::Transform> Player_pos;
  aloft::Ref<aloft::Transform> Enemy_pos;

  void start() override;

  // The henchman entry for a story opponent's index: 1 for 13 or less, then blocks of 13, 6,
  // 4 and 16 up to 17 for 145..160; -1 above 160 (the scene's own enemy template stays).
  static int HenchmanEntry(int hinchMenIndex);

 private:
  void TakeRoster();
  aloft::GameObject* LoadTemplate(const std::string& path) const;
};
