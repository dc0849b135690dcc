#include "presentation/Doly_Player_camera.h"

#include "platform/camera/Camera.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

void Doly_Player_camera::start() {
  aloft::GameObject* player = engine().findWithTag("Player");
  auto* cam = getComponent<aloft::VirtualCamera>();
  if (!player || !cam) return;
  cam->follow = &player->transform();
  cam->lookAt = &player->transform();
}

ALOFT_REFLECT(Doly_Player_camera) {}

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames =
    aloft::DeclareContentNames<Doly_Player_camera>(aloft::ContentNames().tags({"Player"}));
}  // namespace
