#include "presentation/BG.h"

#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"

void BG::start() {
  if (aloft::GameObject* cam = engine().findWithTag("MainCamera01")) {
    vcam = &cam->transform();
    lastCameraPos = cam->transform().position();
  }
  startRoutine(findPlayerLater());
}

aloft::Routine BG::findPlayerLater() {
  co_await aloft::Wait(0.5);
  if (aloft::GameObject* p = engine().findWithTag("Player")) Playertarget = &p->transform();
}

void BG::lateUpdate() {
  aloft::Transform* cam = vcam.get();
  if (!cam) return;
  const aloft::Vec3 now = cam->position();
  const aloft::Vec3 moved = now - lastCameraPos;
  transform().translate(
      {moved.x * ParallaxEffactMultiplier.x, moved.y * ParallaxEffactMultiplier.y, 0});
  lastCameraPos = now;
}

// After the camera rig (900), so each layer follows this frame's camera.
ALOFT_REFLECT(BG) {
  r.order(950);
  ALOFT_MEMBER(vcam);
  ALOFT_MEMBER(ParallaxEffactMultiplier);
  ALOFT_MEMBER(lastCameraPos);
  ALOFT_MEMBER(Playertarget);
}

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames =
    aloft::DeclareContentNames<BG>(aloft::ContentNames().tags({"MainCamera01", "Player"}));
}  // namespace
