#include "state/Transision.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Transision) {
  ALOFT_MEMBER(m_Text);
  ALOFT_MEMBER(loadingBar);
  ALOFT_MEMBER(LoadingPenal);
  ALOFT_MEMBER(SceneIndex);
}
