/*
 * On start, runs the shared loading routine for SceneIndex with a one-second lead, feeding both
 * progress widgets.
 */
#include "state/Transision.h"

#include "platform/core/Registrar.h"
#include "state/SceneLoading.h"

void Transision::start() {
  startRoutine(LoadSceneWithProgress(engine(), SceneIndex, m_Text, loadingBar, 1.0f));
}

ALOFT_REFLECT(Transision) {
  ALOFT_MEMBER(m_Text);
  ALOFT_MEMBER(loadingBar);
  ALOFT_MEMBER(LoadingPenal);
  ALOFT_MEMBER(SceneIndex);
}
