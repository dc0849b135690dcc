#include "state/scene.h"

#include "platform/core/Registrar.h"

aloft::Ref<scene> scene::Instance;

void scene::LoadButton() {}
void scene::LoadButtonwithIndex(int SceneIndex_L) {}

ALOFT_REFLECT(scene) {
  ALOFT_MEMBER(m_Text);
  ALOFT_MEMBER(loadingBar);
  ALOFT_MEMBER(LoadingPenal);
  ALOFT_MEMBER(SceneIndex);
  ALOFT_MEMBER(LoadButton);
  ALOFT_MEMBER(LoadButtonwithIndex);
  ALOFT_STATIC(Instance);
}
