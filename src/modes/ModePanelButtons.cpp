/*
 * Forwards the panels' button presses to the live controller or to the main menu, and does nothing
 * when the target is absent. Menu operations are looked up by name, so a menu without one is
 * simply passed over. The two answers to the restart warning also hide the panel this component
 * sits on.
 */
#include "modes/ModePanelButtons.h"

#include "menu/MainMenuController.h"
#include "modes/StoryModeAndTournamentController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"

namespace {

StoryModeAndTournamentController* Controller() {
  return StoryModeAndTournamentController::Instance.get();
}

// A menu operation by name, when the menu offers it; false otherwise.
bool CallMenu(const char* operation) {
  MainMenuController* menu = MainMenuController::instance.get();
  if (!menu || !menu->typeInfo().findOperation(operation)) return false;
  return aloft::Engine::callOperation(*menu, operation);
}

}  // namespace

void ModePanelButtons::MapMoved() {
  if (auto* c = Controller()) c->ScrollRectContentOBJ_LastPos();
}

void ModePanelButtons::FightRound() { CallMenu("Booster_for_vsmode_and_tournament_On"); }

void ModePanelButtons::AskToRestart() {
  // The menu asks first while a run is under way and restarts at once otherwise.
  if (CallMenu("warninigPenalOn")) return;
  // Reached when the menu could not take the request. Only stage 0 restarts here; a run at stage 1
  // or later is left as it is.
  GameManager* game = GameManager::instance.get();
  if (game && game->TournamentState == 0)
    if (auto* c = Controller()) c->RestartingTheTournament();
}

void ModePanelButtons::ConfirmRestart() {
  if (auto* c = Controller()) c->RestartingTheTournament();
  // The panel closes even when no controller was there to restart.
  gameObject().setActive(false);
}

void ModePanelButtons::KeepRun() { gameObject().setActive(false); }

void ModePanelButtons::ClaimReward() {
  if (auto* c = Controller()) c->tournametRewardPenalOff();
}

ALOFT_REFLECT(ModePanelButtons) {
  ALOFT_MEMBER(MapMoved);
  ALOFT_MEMBER(FightRound);
  ALOFT_MEMBER(AskToRestart);
  ALOFT_MEMBER(ConfirmRestart);
  ALOFT_MEMBER(KeepRun);
  ALOFT_MEMBER(ClaimReward);
}
