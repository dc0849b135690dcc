#pragma once
// The buttons of the story map and tournament panels, on each panel's root: they reach the
// story and tournament controller and the main menu of the live menu scene, which a panel
// template cannot name itself.

#include "platform/core/Component.h"

class ModePanelButtons : public aloft::Component {
 public:
  // The map moved: remember where it is.
  void MapMoved();
  // Bracket board: the next round's fight (booster menu first) and the restart (asked first
  // while a run is under way).
  void FightRound();
  void AskToRestart();
  // Restart warning: give the run up, or keep it.
  void ConfirmRestart();
  void KeepRun();
  // Tournament win panel.
  void ClaimReward();
};
