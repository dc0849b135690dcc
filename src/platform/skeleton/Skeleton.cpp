#include "platform/skeleton/Skeleton.h"

#include "platform/core/Registrar.h"

namespace aloft {

void SkeletonAnimation::setSkin(std::string_view name) { skin = std::string(name); }

}  // namespace aloft

using aloft::GhostTrail;
using aloft::SkeletonAnimation;

ALOFT_REFLECT(SkeletonAnimation) {
  ALOFT_MEMBER(skeleton);
  ALOFT_MEMBER(skin);
  ALOFT_MEMBER(rendererEnabled);
  ALOFT_MEMBER(tint);
  ALOFT_MEMBER(setSkin);
}

ALOFT_REFLECT(GhostTrail) {
  ALOFT_MEMBER(ghostingEnabled);
  ALOFT_MEMBER(spawnInterval);
  ALOFT_MEMBER(fadeSeconds);
  ALOFT_MEMBER(color);
}
