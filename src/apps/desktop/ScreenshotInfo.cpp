#include "apps/desktop/ScreenshotInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/AtomicFile.h"
#include "platform/skeleton/Skeleton.h"

namespace aloft::desktop {

namespace {

// The screen box of a fighter's figure: about one figure unit wide and 1.6 tall, scaled.
nlohmann::json FighterBox(Engine& engine, const char* tag, const CameraView& view) {
  GameObject* fighter = engine.findWithTag(tag);
  if (!fighter) return nullptr;
  auto* figure = fighter->getComponentInChildren<SkeletonAnimation>();
  const Transform& t = figure ? figure->transform() : fighter->transform();
  Vec3 s = t.lossyScale();
  Vec2 c = t.position().xy();
  Vec2 a = view.worldToScreen({c.x - 0.5f * std::fabs(s.x), c.y + 0.8f * std::fabs(s.y)});
  Vec2 b = view.worldToScreen({c.x + 0.5f * std::fabs(s.x), c.y - 0.8f * std::fabs(s.y)});
  return {std::lround(a.x), std::lround(a.y), std::lround(b.x), std::lround(b.y)};
}

}  // namespace

bool WriteScreenshotInfo(Engine& engine, const std::string& picturePath) {
  CameraBrain* brain = engine.system<CameraBrain>();
  if (!brain) return false;
  const CameraView& view = brain->view();
  nlohmann::json info = {{"scene", engine.activeSceneName()},
                         {"player", FighterBox(engine, "Player", view)},
                         {"enemy", FighterBox(engine, "enemy", view)},
                         {"hud", {0, 0, 1280, 110}}};
  return WriteFileAtomically(picturePath + ".json", info.dump(1) + "\n");
}

}  // namespace aloft::desktop
