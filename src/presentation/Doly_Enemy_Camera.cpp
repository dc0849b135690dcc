#include "presentation/Doly_Enemy_Camera.h"

#include "platform/camera/Camera.h"
#include "platform/content/ContentNames.h"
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

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames =
    aloft::DeclareContentNames<Doly_Enemy_Camera>(aloft::ContentNames().tags({"enemy"}));
}  // namespace
