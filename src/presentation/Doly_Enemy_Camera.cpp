#include "presentation/Doly_Enemy_Camera.h"

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

void Doly_Enemy_Camera::start() {
  aloft::GameObject* enemy = engine().findWithTag("enemy");
  auto* cam = getComponent<aloft::VirtualCamera>();
  if (!enemy || !cam) return;
  cam->follow = &enemy->transform();
  cam->lookAt = &enemy->transform();
}

ALOFT_REFLECT(Doly_Enemy_Camera) {}
