/*
 * Moves a focus between buttons and drop-downs by comparing the rectangles of a laid-out frame.
 * navigate() gathers the candidates, finds the focused one among them and scores the others by
 * direction; without a focused candidate it picks a starting control instead. Each landing is
 * stored by remember() and scrolled into view by reveal(). That stored centre outlives the focused
 * control, which lets a later move resume nearby. Candidates are pointers into the layout passed
 * in, so they hold only while that layout is unchanged.
 */
#include "platform/ui/FocusManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/render/SceneDrawer.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/PanelTransition.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace aloft {

namespace {

UiBox BoxOf(const UiElement& e) { return {e.min, e.max}; }

bool Visible(const UiElement& e) {
  if (e.max.x - e.min.x <= 0 || e.max.y - e.min.y <= 0) return false;
  if (!e.clipped) return true;
  return e.max.x > e.clipMin.x && e.min.x < e.clipMax.x && e.max.y > e.clipMin.y &&
         e.min.y < e.clipMax.y;
}

// Starts at the parent, so a scroll view is not counted as being inside itself. A disabled one is
// passed over and the search goes on upwards.
ScrollRect* ScrollAround(const GameObject& o) {
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (auto* s = p->getComponent<ScrollRect>(); s && s->enabled()) return s;
  return nullptr;
}

}  // namespace

bool FocusManager::isSelectable(const GameObject& o) const {
  if (!o.isShown() || (&o != &gameObject() && !o.isDescendantOf(gameObject()))) return false;
  if (auto* b = o.getComponent<Button>(); b && b->enabled() && b->interactable) return true;
  if (auto* d = o.getComponent<DropDown>(); d && d->enabled()) return true;
  return false;
}

std::vector<const UiElement*> FocusManager::candidates(const FrameLayout& layout) const {
  std::vector<const UiElement*> out;
  for (const auto& e : layout.ui) {
    GameObject* o = e.object.get();
    if (!o || !isSelectable(*o)) continue;
    // Clipped out of sight counts only inside a scroll view, which can bring it back.
    // (Not a closed list at scale 0.)
    if (e.max.x - e.min.x <= 0 || e.max.y - e.min.y <= 0) continue;
    if (!Visible(e) && !ScrollAround(*o)) continue;
    // A control under a panel drawn over it cannot be seen, so it cannot take the focus either.
    if (Visible(e)) {
      // Probes the middle of the part left in sight: a control from y 100 to 200 clipped at 140 is
      // tested at y 120. A hit on the control's own child, such as its label, still counts as the
      // control.
      Vec2 lo = e.min, hi = e.max;
      if (e.clipped) {
        lo = {std::max(lo.x, e.clipMin.x), std::max(lo.y, e.clipMin.y)};
        hi = {std::min(hi.x, e.clipMax.x), std::min(hi.y, e.clipMax.y)};
      }
      GameObject* top = layout.hit((lo + hi) * 0.5f);
      if (top && top != o && !top->isDescendantOf(*o)) continue;
    }
    out.push_back(&e);
  }
  return out;
}

void FocusManager::reveal(const UiElement& e, const FrameLayout& layout) {
  ScrollRect* s = ScrollAround(*e.object.get());
  if (!s) return;
  const UiElement* view = layout.find(s->gameObject());
  if (!view) return;
  const float localWidth = LocalRectOf(s->gameObject()).size().x;
  // Drawn pixels per local unit of the view: 300 drawn over 600 local gives 0.5. A zero local
  // width falls back to 1 rather than dividing by zero.
  const float ppu = localWidth > 0 ? (view->max.x - view->min.x) / localWidth : 1;
  s->scrollToShow(BoxOf(e), BoxOf(*view), ppu);
}

void FocusManager::navigate(UiNavigation move, const FrameLayout& layout) {
  if (move == UiNavigation::Submit) {
    outlineVisible = true;
    submit();
    return;
  }
  std::vector<const UiElement*> all = candidates(layout);
  if (all.empty()) return;
  outlineVisible = true;
  GameObject* current = focused.get();
  const UiElement* from = nullptr;
  for (const UiElement* e : all)
    if (e->object.get() == current) from = e;
  if (!from) {
    // The first move lands on the chosen first control, else the one nearest to where the
    // focus last was, else the upper-left one.
    const UiElement* pick = nullptr;
    // The chosen first control may be scrolled out of sight, since reveal() brings it in; the two
    // searches after this one skip such controls.
    for (const UiElement* e : all)
      if (e->object.get() == firstSelected.get()) pick = e;
    if (!pick && haveLast_) {
      float best = std::numeric_limits<float>::max();
      for (const UiElement* e : all) {
        if (!Visible(*e)) continue;
        const float d = Distance(BoxOf(*e).centre(), lastCentre_);
        if (d < best) {
          best = d;
          pick = e;
        }
      }
    }
    if (!pick) {
      for (const UiElement* e : all) {
        if (!Visible(*e)) continue;
        // Tops within half a pixel of each other count as one row, where the leftmost wins.
        if (!pick || e->min.y < pick->min.y - 0.5f ||
            (std::fabs(e->min.y - pick->min.y) <= 0.5f && e->min.x < pick->min.x))
          pick = e;
      }
    }
    // Reached only when every candidate is scrolled out of sight.
    if (!pick) pick = all.front();
    focused = pick->object.get();
    remember(*pick);
    reveal(*pick, layout);
    return;
  }
  // In layout coordinates y grows downwards, so Up is negative.
  Vec2 dir;
  switch (move) {
    case UiNavigation::Up:
      dir = {0, -1};
      break;
    case UiNavigation::Down:
      dir = {0, 1};
      break;
    case UiNavigation::Left:
      dir = {-1, 0};
      break;
    default:
      dir = {1, 0};
      break;
  }
  // The nearest control ahead; one off to the side counts twice its sideways distance. A control
  // scrolled out of sight is reachable only from inside its own scroll view.
  const Vec2 c = BoxOf(*from).centre();
  const ScrollRect* home = ScrollAround(*from->object.get());
  const UiElement* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const UiElement* e : all) {
    if (e == from) continue;
    if (!Visible(*e) && (!home || ScrollAround(*e->object.get()) != home)) continue;
    const Vec2 d = BoxOf(*e).centre() - c;
    const float along = d.x * dir.x + d.y * dir.y;
    // A control must lie more than one pixel ahead, which drops those level with or behind the
    // current one.
    if (along <= 1) continue;
    const float side = std::fabs(d.x * dir.y - d.y * dir.x);
    // Moving right, a control 100 ahead and 30 to the side scores 160 and beats one 170 straight
    // ahead. On a tie the earlier in layout order stays.
    const float score = along + 2 * side;
    if (score < bestScore) {
      bestScore = score;
      best = e;
    }
  }
  // With nothing ahead the focus stays put; it does not wrap round to the far side.
  if (!best) return;
  focused = best->object.get();
  remember(*best);
  reveal(*best, layout);
}

void FocusManager::remember(const UiElement& e) {
  lastCentre_ = BoxOf(e).centre();
  haveLast_ = true;
}

// Clearing the focus keeps the last centre, so the next move can still start near it. An object
// not yet in the layout sets rememberFocused_, and lateUpdate() tries again until the object is
// laid out or gone.
void FocusManager::focus(GameObject* object) {
  focused = object;
  rememberFocused_ = false;
  if (!object) return;
  UiSystem* ui = engine().system<UiSystem>();
  const UiElement* e = ui ? ui->layout().find(*object) : nullptr;
  if (e)
    remember(*e);
  else
    rememberFocused_ = true;
}

void FocusManager::lateUpdate() {
  if (!rememberFocused_) return;
  GameObject* f = focused.get();
  if (!f) {
    rememberFocused_ = false;
    return;
  }
  if (UiSystem* ui = engine().system<UiSystem>())
    if (const UiElement* e = ui->layout().find(*f)) {
      remember(*e);
      rememberFocused_ = false;
    }
}

void FocusManager::navigateNow(UiNavigation move) {
  if (UiSystem* ui = engine().system<UiSystem>()) navigate(move, ui->layout());
}

void FocusManager::submit() {
  if (PanelTransition::AnyRunning()) return;  // a panel still easing in takes no presses
  GameObject* o = focused.get();
  // The control may have been hidden or disabled since it took the focus, so it is checked again
  // at the press.
  if (!o || !isSelectable(*o)) return;
  if (auto* b = o->getComponent<Button>(); b && b->enabled()) {
    b->click();
    return;
  }
  if (auto* d = o->getComponent<DropDown>()) d->toggle();
}

void FocusManager::pointerPressed(GameObject& object) {
  outlineVisible = false;
  // Climbs from the object that was hit, such as a label, to the nearest selectable one above it.
  // If there is none, the old focus stays.
  for (GameObject* o = &object; o; o = o->parent())
    if (isSelectable(*o)) {
      focus(o);
      return;
    }
}

}  // namespace aloft

using aloft::FocusManager;

ALOFT_REFLECT(FocusManager) {
  ALOFT_MEMBER(firstSelected);
  ALOFT_MEMBER(focused);
  ALOFT_MEMBER(outlineColor);
  ALOFT_MEMBER(outlineWidth);
  ALOFT_MEMBER(outlineVisible);
  ALOFT_MEMBER(submit);
  ALOFT_MEMBER(moveUp);
  ALOFT_MEMBER(moveDown);
  ALOFT_MEMBER(moveLeft);
  ALOFT_MEMBER(moveRight);
}
