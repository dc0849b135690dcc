#pragma once
// The hero pickers: a tap picks the player's hero or the opponent.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class CharacterSelection : public aloft::Component {
 public:
  bool Player = false;
  bool Enemy = false;
  bool stt_mode = false;
  int Index = 0;
  int tempChIndex_charceterselction = 0;
  std::vector<aloft::Ref<aloft::GameObject>> IdleNewCha;
  std::vector<aloft::Ref<aloft::GameObject>> IdleNewChaStoryMode;

  static aloft::Ref<CharacterSelection> instance;

  void CoinButtonOnFromShop();
  void gemsButtonOnFromShop();
  void ShowInVS(int hero) {}
  void ShowInStoryTournamentAndPractice(int hero) {}
  void ShowOpponent(int hero) {}
  void RefreshLockBadges() {}
  void ShowHeroUnlockedPanel(int hero) {}
};
