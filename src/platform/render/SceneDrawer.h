#pragma once
// Builds a frame's DrawList from the engine's shown objects: the world (sprites, shapes,
// skeleton figures, particles) through the camera view, sorted by sorting order, then depth
// (farther first), then scene order; then every Canvas's UI in reference pixels. It also lays
// out the UI for hit tests. Draws nothing of hidden objects or disabled components.

#include <vector>

#include "platform/camera/CameraBrain.h"
#include "platform/core/Ref.h"
#include "platform/render/Affine.h"
#include "platform/render/DrawList.h"

namespace aloft {

class Engine;
class GameObject;

// A UI object's rectangle in reference pixels (y down), in drawing order.
struct UiElement {
  Ref<GameObject> object;
  Vec2 min, max;
  bool hitTarget = false;  // a Button, a scroll view, or an Image that receives touches
  // Inside a scroll view only the part within [clipMin, clipMax] is drawn and can be touched.
  bool clipped = false;
  Vec2 clipMin, clipMax;
  bool contains(Vec2 point) const;
};

struct FrameLayout {
  std::vector<UiElement> ui;
  // The topmost hit target under a point (reference pixels), or null.
  GameObject* hit(Vec2 point) const;
  const UiElement* find(const GameObject& object) const;
};

// The object a touch on `hit` reaches: the nearest one at or above it (inside its canvas) that
// reacts to touches (a button, a joystick, or a component that is not only drawing); null when
// none does (a picture only: the touch goes through it).
GameObject* TouchTargetFor(GameObject* hit);

void BuildFrame(Engine& engine, const CameraView& view, DrawList& list, FrameLayout& layout);
// Only the UI's rectangles, as BuildFrame lays them out, without drawing anything.
void BuildUiLayout(Engine& engine, FrameLayout& layout);

// The map from an object's local space to reference pixels, through the camera view.
Affine ObjectToScreen(const GameObject& object, const CameraView& view);

}  // namespace aloft
