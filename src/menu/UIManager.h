#pragma once
// The difficulty drop-down of the mode selection screen (its caption and the reward a win pays
// in the picked mode) and the status bar's coin and gem counters.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"

class UIManager : public aloft::Component {
 public:
  // The list of the four difficulty buttons: open at vertical scale 1, closed at 0.
  aloft::Ref<aloft::GameObject> container;
  aloft::Ref<aloft::GameObject> Ai_levelButton;
  bool isOpen = false;
  aloft::Ref<aloft::Text> AlLevel_Buttontxt;
  aloft::Ref<aloft::Text> rewardTXTCoin;
  aloft::Ref<aloft::Text> rewardTXTGems;
  aloft::Ref<aloft::Text> Cointext;
  aloft::Ref<aloft::Text> Gemtext;

  static aloft::Ref<UIManager> instance;

  void MakeSingleTon();
  void dropdown();
  void easy();
  void normal();
  void hell();
  void Impossible();

  // Writes the wallet into the status bar counters (every wallet change does).
  static void RefreshCounters();

  void start() override;

 private:
  void choose(const char* caption, int row);
  aloft::Routine ShowWalletSoon();
};
