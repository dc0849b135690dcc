/*
 * Describes the pictured frame as JSON for automatic checks: fighter boxes, the colours a figure
 * may show and the HUD texts. Positions go through the camera's current view, and the texts come
 * from building the draw list afresh, so the call has to come while the pictured state still
 * stands. Without a camera brain nothing is written and the result is false.
 */
#include "apps/desktop/ScreenshotInfo.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SceneDrawer.h"
#include "platform/services/AtomicFile.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace aloft::desktop {

namespace {

// A colour channel as the screen stores it.
int Byte(float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); }

// The screen box of a fighter's figure: about one figure unit wide and 1.6 tall, scaled.
nlohmann::json FighterBox(Engine& engine, const char* tag, const CameraView& view) {
  GameObject* fighter = engine.findWithTag(tag);
  // Becomes JSON null, so the key stays in the file.
  if (!fighter) return nullptr;
  auto* figure = fighter->getComponentInChildren<SkeletonAnimation>();
  // The skeleton may sit on a child with its own place and scale; without one, the fighter's
  // transform has to do.
  const Transform& t = figure ? figure->transform() : fighter->transform();
  Vec3 s = t.lossyScale();
  Vec2 c = t.position().xy();
  // A mirrored figure can have a negative scale, and fabs keeps the corners in order. At scale 2
  // around (3, 1) the corners are (2, 2.6) and (4, -0.6) before conversion.
  Vec2 a = view.worldToScreen({c.x - 0.5f * std::fabs(s.x), c.y + 0.8f * std::fabs(s.y)});
  Vec2 b = view.worldToScreen({c.x + 0.5f * std::fabs(s.x), c.y - 0.8f * std::fabs(s.y)});
  return {std::lround(a.x), std::lround(a.y), std::lround(b.x), std::lround(b.y)};
}

// The colours the figure is painted with (tint applied), as the screen stores them.
nlohmann::json FighterColours(Engine& engine, const char* tag) {
  nlohmann::json out = nlohmann::json::array();
  GameObject* fighter = engine.findWithTag(tag);
  auto* figure = fighter ? fighter->getComponentInChildren<SkeletonAnimation>() : nullptr;
  if (!figure) return out;
  const SkeletonData& data = LoadSkeleton(engine.content(), figure->skeleton);
  auto add = [&](Color c) {
    c = {c.r * figure->tint.r, c.g * figure->tint.g, c.b * figure->tint.b, 1};
    nlohmann::json rgb = {Byte(c.r), Byte(c.g), Byte(c.b)};
    // Compared after rounding to bytes, so shades that look the same on screen are listed once.
    if (std::find(out.begin(), out.end(), rgb) == out.end()) out.push_back(rgb);
  };
  for (const SlotData& slot : data.slots) {
    Color c =
        slot.colorKey.empty() ? slot.color : data.color(figure->skin, slot.colorKey, slot.color);
    // Shade first, then the tint in add: a red of 1.0 with shade 0.8 and tint 0.5 is 0.4, stored
    // as 102.
    add({c.r * slot.shade, c.g * slot.shade, c.b * slot.shade, 1});
  }
  // Outline and hair are added unshaded, whether or not a slot uses them.
  add(data.color(figure->skin, "outline", {0.07f, 0.05f, 0.1f, 1}));
  add(data.color(figure->skin, "hair", {0.1f, 0.08f, 0.08f, 1}));
  return out;
}

// The HUD's texts as the frame draws them: where each run sits and in which colour, so a check
// can tell drawn text from an empty box.
nlohmann::json HudTexts(Engine& engine, const CameraView& view) {
  DrawList list;
  FrameLayout layout;
  BuildFrame(engine, view, list, layout);
  nlohmann::json out = nlohmann::json::array();
  for (const DrawBatch& batch : list.batches()) {
    const TextRun& run = batch.text;
    // Text still fading would mix with what lies behind it, and its pixels would not match the
    // listed colour.
    if (batch.kind != DrawBatch::Kind::Text || run.text.empty() || run.color.a < 0.9f) continue;
    // The HUD strip is 110 high, as written under "hud" below; an anchor exactly at 110 still
    // counts.
    if (run.anchor.y > 110) continue;
    out.push_back({{"text", run.text},
                   {"anchor", {std::lround(run.anchor.x), std::lround(run.anchor.y)}},
                   {"alignment", run.alignment},
                   {"size", run.pixelSize},
                   {"colour", {Byte(run.color.r), Byte(run.color.g), Byte(run.color.b)}}});
  }
  return out;
}

}  // namespace

bool WriteScreenshotInfo(Engine& engine, const std::string& picturePath) {
  CameraBrain* brain = engine.system<CameraBrain>();
  if (!brain) return false;
  const CameraView& view = brain->view();
  nlohmann::json info = {{"scene", engine.activeSceneName()},
                         {"player", FighterBox(engine, "Player", view)},
                         {"enemy", FighterBox(engine, "enemy", view)},
                         {"playerColours", FighterColours(engine, "Player")},
                         {"enemyColours", FighterColours(engine, "enemy")},
                         {"hud", {0, 0, 1280, 110}},
                         {"hudTexts", HudTexts(engine, view)}};
  // The suffix is added to the full name: shot.png gives shot.png.json. The atomic write keeps a
  // reader from seeing half a file.
  return WriteFileAtomically(picturePath + ".json", info.dump(1) + "\n");
}

}  // namespace aloft::desktop
