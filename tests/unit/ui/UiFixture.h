#pragma once
// A canvas in an engine of its own, with helpers to build UI objects, read where they landed and
// touch them the way the desktop does (the object under the finger is pressed, the UI sees the
// pointer).

#include <gtest/gtest.h>

#include <map>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/RectAnchors.h"
#include "platform/ui/UiSystem.h"
#include "support/AssetsFixture.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  aloft::test::AssetsFixture fx;
  aloft::Engine engine{{fx.assets(), fx.data()}};
  aloft::GameObject* canvas = nullptr;

  void SetUp() override {
    canvas = &engine.createObject("Canvas");
    canvas->addComponent<aloft::Canvas>();
  }
  aloft::UiSystem& ui() { return *engine.system<aloft::UiSystem>(); }

  // A UI object at `position` (canvas units, y up, from the parent's pivot).
  aloft::GameObject& node(const char* name, aloft::GameObject& parent, aloft::Vec2 size,
                          aloft::Vec2 pivot = {0.5f, 0.5f}, aloft::Vec2 position = {}) {
    aloft::GameObject& o = engine.createObject(name, &parent);
    o.transform().localPosition = {position.x, position.y, 0};
    auto& r = o.addComponent<aloft::UIRect>();
    r.size = size;
    r.pivot = pivot;
    return o;
  }
  aloft::GameObject& anchored(const char* name, aloft::GameObject& parent, aloft::Vec2 anchorMin,
                              aloft::Vec2 anchorMax, aloft::Vec2 pivot, aloft::Vec2 position,
                              aloft::Vec2 sizeDelta) {
    aloft::GameObject& o = engine.createObject(name, &parent);
    auto& a = o.addComponent<aloft::RectAnchors>();
    a.anchorMin = anchorMin;
    a.anchorMax = anchorMax;
    a.pivot = pivot;
    a.anchoredPosition = position;
    a.sizeDelta = sizeDelta;
    return o;
  }
  // Where `o` is on the screen after a fresh layout (reference pixels, y down).
  aloft::UiBox box(const aloft::GameObject& o) {
    ui().refresh();
    const aloft::UiElement* e = ui().layout().find(o);
    EXPECT_NE(e, nullptr) << o.name() << " was not laid out";
    return e ? aloft::UiBox{e->min, e->max} : aloft::UiBox{};
  }
  void frames(int n = 1) { engine.runFrames(n, 1.0 / 60.0); }

  // One pointer event, delivered at the next frame (which this runs).
  void touch(long id, aloft::UiPointerEvent::Phase phase, aloft::Vec2 point) {
    aloft::Input& in = engine.input();
    in.queueUiPointer({phase, id, point});
    if (phase == aloft::UiPointerEvent::Phase::Down) {
      aloft::GameObject* hit = ui().layout().hit(point);
      aloft::GameObject* target = hit ? aloft::TouchTargetFor(hit) : nullptr;
      touched_[id] = target;
      if (target) in.queuePointerDown(*target);
    } else if (phase == aloft::UiPointerEvent::Phase::Up) {
      if (aloft::GameObject* t = touched_[id].get()) in.queuePointerUp(*t);
      touched_.erase(id);
    }
    frames(1);
  }
  // Down at `from`, then `steps` moves of `step` each a frame, then (if `release`) up.
  void dragBy(aloft::Vec2 from, aloft::Vec2 step, int steps, bool release = true) {
    touch(1, aloft::UiPointerEvent::Phase::Down, from);
    aloft::Vec2 p = from;
    for (int i = 0; i < steps; ++i) {
      p += step;
      touch(1, aloft::UiPointerEvent::Phase::Move, p);
    }
    if (release) touch(1, aloft::UiPointerEvent::Phase::Up, p);
  }

 private:
  std::map<long, aloft::Ref<aloft::GameObject>> touched_;
};

}  // namespace uitest
