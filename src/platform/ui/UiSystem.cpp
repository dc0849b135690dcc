/*
 * Runs the layout pass and routes pointer and navigation input to the UI. The pass walks each
 * shown canvas from parent to child, since a child's anchors need the parent's finished rectangle.
 * Input is tested against a cached FrameLayout, which render() marks stale and layout() rebuilds
 * on demand. A pointer is remembered from Down to Up, and becomes a scroll drag once it has moved
 * far enough.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Canvas.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/RectAnchors.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiLayoutPart.h"
#include "platform/ui/Widgets.h"

namespace aloft {

namespace {

[[maybe_unused]] const bool kUiRegistered = [] {
  Engine::registerSystemFactory([](Engine& engine) { return std::make_unique<UiSystem>(engine); });
  return true;
}();

// The order matters: the object's own anchors come first, then its group places the children, then
// text is refitted.
void Resolve(GameObject& o, const LocalRect& parent, bool placedByGroup) {
  if (!o.isShown()) return;
  if (!placedByGroup)
    if (auto* a = o.getComponent<RectAnchors>(); a && a->enabled()) a->resolve(parent);
  LayoutGroup* group = o.getComponent<LayoutGroup>();
  if (group && !group->enabled()) group = nullptr;
  if (group) group->arrange();
  if (auto* f = o.getComponent<FittedText>(); f && f->enabled()) f->refit();
  // Read only now, because the steps above may have resized this object.
  const LocalRect mine = LocalRectOf(o);
  // Under an enabled group the children skip their own anchors, which would otherwise undo the
  // group's placing.
  for (const auto& ch : o.children()) Resolve(*ch, mine, group != nullptr);
  // Last, because a scroll view's limits depend on its content's size, which the children's pass
  // may have just set.
  if (auto* s = o.getComponent<ScrollRect>(); s && s->enabled()) s->afterLayout();
}

void ResolveTree(GameObject& o, const UiScreen& screen) {
  if (!o.isShown()) return;
  if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) {
    const CanvasSpace space = CanvasSpaceOf(o, screen);
    // A canvas has its origin in the middle, so its rectangle runs half its size each way.
    const LocalRect rect{space.size * -0.5f, space.size * 0.5f};
    for (const auto& ch : o.children()) Resolve(*ch, rect, false);
    return;
  }
  for (const auto& ch : o.children()) ResolveTree(*ch, screen);
}

// Reference pixels per local unit of a scroll view's viewport.
float PixelsPerUnit(const UiElement& e, const GameObject& o) {
  // The box on screen already includes canvas factor and scale: 800 pixels across 400 local units
  // gives 2.
  const float w = LocalRectOf(o).size().x;
  return w > 0 ? (e.max.x - e.min.x) / w : 1;
}

}  // namespace

void ResolveUiLayout(Engine& engine, const UiScreen& screen) {
  if (!UiLayoutPart::anyAwake()) return;  // nothing the pass would move
  for (const auto& root : engine.roots()) ResolveTree(*root, screen);
}

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  // The handler captures this system, so the destructor must replace it with an empty one.
  engine_.input().setUiHandler([this](const std::vector<UiPointerEvent>& p,
                                      const std::vector<UiNavigation>& m) { handle(p, m); });
}

UiSystem::~UiSystem() { engine_.input().setUiHandler({}); }

void UiSystem::refresh() {
  ResolveUiLayout(engine_, screen);
  BuildUiLayout(engine_, layout_);
  layoutStale_ = false;
}

// Moves the objects but leaves rebuilding the hit-test layout to the first layout() call that
// needs it; refresh() does both at once.
void UiSystem::render() {
  ResolveUiLayout(engine_, screen);
  layoutStale_ = true;
}

const FrameLayout& UiSystem::layout() {
  if (layoutStale_) {
    BuildUiLayout(engine_, layout_);
    layoutStale_ = false;
  }
  return layout_;
}

FocusManager* UiSystem::focusManager() const {
  for (const auto& root : engine_.roots())
    for (FocusManager* f : root->getComponentsInChildren<FocusManager>())
      if (f->enabled()) return f;
  return nullptr;
}

void UiSystem::handle(const std::vector<UiPointerEvent>& pointers,
                      const std::vector<UiNavigation>& moves) {
  // Touches go first, so a key move in the same batch starts from the focus they leave.
  for (const auto& e : pointers) pointer(e);
  if (moves.empty()) return;
  FocusManager* fm = focusManager();
  if (!fm) return;
  for (UiNavigation m : moves) fm->navigate(m, layout());
}

void UiSystem::closeDropDownsAway(GameObject* hit) {
  // A touch anywhere but on an open drop-down or its list closes it (and still reaches what it
  // touched).
  for (const auto& root : engine_.roots())
    for (DropDown* d : root->getComponentsInChildren<DropDown>()) {
      if (!d->enabled() || !d->isOpen) continue;
      GameObject& self = d->gameObject();
      GameObject* list = d->container.get();
      // The list is checked separately because it need not be a descendant of the drop-down. A
      // touch on nothing counts as outside and closes it.
      const bool inside = hit && (hit == &self || hit->isDescendantOf(self) ||
                                  (list && (hit == list || hit->isDescendantOf(*list))));
      if (!inside) d->close();
    }
}

void UiSystem::pointer(const UiPointerEvent& e) {
  switch (e.phase) {
    case UiPointerEvent::Phase::Down: {
      Pointer p;
      p.start = e.point;
      GameObject* hit = layout().hit(e.point);
      p.hit = hit;
      if (hit) {
        // The nearest scroll view at or above what was touched takes the drag.
        for (GameObject* o = hit; o; o = o->parent())
          if (auto* s = o->getComponent<ScrollRect>(); s && s->enabled() && s->content.get()) {
            p.scroll = s;
            break;
          }
        if (FocusManager* fm = focusManager()) fm->pointerPressed(*hit);
      }
      closeDropDownsAway(hit);
      pointers_[e.id] = p;
      break;
    }
    case UiPointerEvent::Phase::Move: {
      auto it = pointers_.find(e.id);
      if (it == pointers_.end()) break;
      Pointer& p = it->second;
      ScrollRect* s = p.scroll.get();
      if (!s) break;
      if (!p.dragging) {
        // Until the threshold is passed the touch stays a possible tap, and the content does not
        // move.
        if (Distance(e.point, p.start) < s->dragThreshold) break;
        const UiElement* view = layout().find(s->gameObject());
        p.dragging = true;
        // The drag begins at the point first touched, so the distance spent on the threshold is
        // not lost: a touch that has moved 12 pixels shifts the content by 12.
        s->beginDrag(p.start, view ? PixelsPerUnit(*view, s->gameObject()) : 1);
        // The touch is a drag now, not a press of the button under it.
        for (GameObject* o = p.hit.get(); o; o = o->parent()) {
          if (auto* b = o->getComponent<Button>()) b->pressed = false;
          // Buttons above the scroll view keep their state.
          if (o == &s->gameObject()) break;
        }
      }
      s->drag(e.point);
      break;
    }
    case UiPointerEvent::Phase::Up: {
      auto it = pointers_.find(e.id);
      if (it == pointers_.end()) break;
      // A touch that never became a drag leaves the scroll view alone, so a tap does not start a
      // snap.
      if (it->second.dragging)
        if (ScrollRect* s = it->second.scroll.get()) s->endDrag();
      pointers_.erase(it);
      break;
    }
  }
}

}  // namespace aloft
