#include "match/Tutorial.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"

namespace {
constexpr int kFirstSceneBuildIndex = 0;
}  // namespace

void Tutorial::start() { startRoutine(EndAfter(1.0f)); }

aloft::Routine Tutorial::EndAfter(float seconds) {
  co_await aloft::Wait(seconds);
  SkipTutorial();
}

void Tutorial::SkipTutorial() {
  if (GameManager* game = GameManager::instance.get()) {
    // Saved first, so a game closed during the load below does not show the tutorial again.
    game->PlayingForfirstTime_M = false;
    game->LocalSaveData();
    game->ComingFromePracticeMode = false;
  }
  engine().loadSceneAsync(kFirstSceneBuildIndex);
}

ALOFT_REFLECT(Tutorial) { ALOFT_MEMBER(SkipTutorial); }
