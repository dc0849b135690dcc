#include "modes/StoryModeAndTournamentController.h"

#include "platform/core/Registrar.h"

aloft::Ref<StoryModeAndTournamentController> StoryModeAndTournamentController::Instance;

void StoryModeAndTournamentController::TournamentInitialization() {}
void StoryModeAndTournamentController::RestartingTheTournament() {}

ALOFT_REFLECT(StoryModeAndTournamentController) {
  ALOFT_MEMBER(tournament_image);
  ALOFT_MEMBER(TournamentInitialization);
  ALOFT_MEMBER(RestartingTheTournament);
  ALOFT_STATIC(Instance);
}
