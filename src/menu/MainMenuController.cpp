#include "menu/MainMenuController.h"

#include "platform/core/Registrar.h"

aloft::Ref<MainMenuController> MainMenuController::instance;

void MainMenuController::Fixing() {}
void MainMenuController::FixingTornamentandpractice() {}

ALOFT_REFLECT(MainMenuController) {
  ALOFT_MEMBER(StoryModeCharacterSelection);
  ALOFT_MEMBER(Fixing);
  ALOFT_MEMBER(FixingTornamentandpractice);
  ALOFT_STATIC(instance);
}
