#pragma once
// Outlines and labels drawn over the world and under the UI, for tools such as a training
// room's hit-box view. Whoever fills it clears and refills it each frame; nothing in it takes
// part in the simulation, and a scene change empties it.

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace aloft {

class Collider2D;

struct OverlayOutline {
  enum class Kind { Circle, Box } kind = Kind::Circle;
  Vec2 centre;        // world units
  float radius = 0;   // a circle's
  Vec2 halfX, halfY;  // a box's half edges along its own axes
  Color color;
};

struct OverlayLabel {
  Vec2 world;  // where the label sits, above this world point
  std::string text;
  Color color;
  float pixelSize = 16;
};

class Overlay : public EngineSystem {
 public:
  void clear();
  void circle(Vec2 centre, float radius, Color color);
  void box(Vec2 centre, Vec2 size, float rotationDegrees, Color color);
  // A collider's outline where the physics world has it (nothing when it has no shape).
  void collider(const Collider2D& collider, Color color);
  void label(Vec2 world, std::string text, Color color, float pixelSize = 16);

  const std::vector<OverlayOutline>& outlines() const { return outlines_; }
  const std::vector<OverlayLabel>& labels() const { return labels_; }
  bool empty() const { return outlines_.empty() && labels_.empty(); }

  void sceneUnloading() override { clear(); }

 private:
  std::vector<OverlayOutline> outlines_;
  std::vector<OverlayLabel> labels_;
};

}  // namespace aloft
