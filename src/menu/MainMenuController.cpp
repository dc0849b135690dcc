#include "menu/MainMenuController.h"

#include "platform/core/Registrar.h"
#include "platform/core/Time.h"

aloft::Ref<MainMenuController> MainMenuController::instance;

void MainMenuController::awake() { aloft::Time::setTimeScale(1); }

void MainMenuController::Fixing() {}
void MainMenuController::FixingTornamentandpractice() {}

ALOFT_REFLECT(MainMenuController) {
  ALOFT_MEMBER(StoryModeCharacterSelection);
  ALOFT_MEMBER(Fixing);
  ALOFT_MEMBER(FixingTornamentandpractice);
  ALOFT_STATIC(instance);
}
