/*
 * Moves a content object inside a viewport by drag, fling, page snap, wheel or a written
 * normalised position. The content's transform holds the state, and range() derives its limits
 * afresh from the current sizes. Paging and normalised values work on an offset that is 0 at the
 * left or top and grows as the view scrolls. In update() a drag comes first, then a snap, then
 * spring-back or inertia. lateUpdate() reports a moved position, and afterLayout() applies fields
 * that scripts wrote, once sizes are known.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/render/Canvas.h"
#include "platform/ui/ButtonBindingTraits.h"

namespace aloft {

namespace {

float Get(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void Set(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

// How far over-pulled content shows: less and less the further it is pulled.
float Rubber(float over, float viewSize) {
  // The result nears viewSize without reaching it: 100 over in a view of 400 gives k = 1 - 1 /
  // 1.1375 = 0.121, so about 48 units show. copysign keeps the side of the pull.
  if (viewSize <= 0) return 0;
  const float k = 1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1);
  return std::copysign(k * viewSize, over);
}

// A critically damped approach to `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * dt;
  // A polynomial approximation of exp(-x), which stays between 0 and 1 for a long frame, so the
  // step does not blow up.
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * e;
  return target + (change + temp) * e;
}

}  // namespace

// The limits are positions of the content's pivot in the viewport's space. A view from -200 to 200
// with content 1000 wide and its pivot on the left edge gives max.x = -200 and min.x = 200 - 1000
// = -800, an extent of 600. Without content both limits are zero.
ScrollRect::Range ScrollRect::range() const {
  Range r;
  GameObject* c = content.get();
  if (!c) return r;
  const LocalRect view = LocalRectOf(gameObject());
  const LocalRect raw = LocalRectOf(*c);
  const Vec3 s = c->transform().localScale;
  const Vec2 cs{raw.size().x * std::fabs(s.x), raw.size().y * std::fabs(s.y)};
  const Vec2 below{-raw.min.x * std::fabs(s.x), -raw.min.y * std::fabs(s.y)};  // pivot offsets
  // x: the content's left edge runs from the viewport's left edge leftwards.
  r.max.x = view.min.x + below.x;
  // Content no wider than the view gets min equal to max, which pins it to the left edge; the y
  // axis does the same at the top.
  r.min.x = cs.x > view.size().x ? view.max.x - cs.x + below.x : r.max.x;
  // y: the content's top edge runs from the viewport's top edge upwards.
  r.min.y = view.max.y - cs.y + below.y;
  r.max.y = cs.y > view.size().y ? view.min.y + below.y : r.min.y;
  return r;
}

float ScrollRect::step(int axis) const {
  const float s = Get(snapStep, axis);
  return s > 0 ? s : Get(LocalRectOf(gameObject()).size(), axis);
}

// Content moves left to scroll right but up to scroll down, so the two axes measure from opposite
// ends of the range. positionAt() is the inverse.
float ScrollRect::offset(int axis, Vec2 pos, const Range& r) const {
  return axis == 0 ? r.max.x - pos.x : pos.y - r.min.y;
}

float ScrollRect::positionAt(int axis, float off, const Range& r) const {
  return axis == 0 ? r.max.x - off : r.min.y + off;
}

int ScrollRect::pageAt(int axis, float off, const Range& r) const {
  const float st = step(axis);
  if (st <= 0) return 0;
  const int last = pageCount() - 1;
  (void)r;
  // Rounds to the nearest page: offset 250 with a step of 400 is 0.625, so page 1.
  return std::clamp(static_cast<int>(std::lround(off / st)), 0, std::max(0, last));
}

Vec2 ScrollRect::contentPosition() const {
  GameObject* c = content.get();
  return c ? c->transform().localPosition.xy() : Vec2{};
}

void ScrollRect::setContentPosition(Vec2 p) {
  GameObject* c = content.get();
  if (!c) return;
  Vec3& local = c->transform().localPosition;
  local.x = p.x;
  local.y = p.y;
}

float ScrollRect::normalizedPosition(int axis) const {
  const Range r = range();
  const float extent = Get(r.max, axis) - Get(r.min, axis);
  // With nothing to scroll the view reads as being at its start, left or top.
  if (extent <= 0) return axis == 0 ? 0.0f : 1.0f;
  const float off = offset(axis, contentPosition(), r);
  return axis == 0 ? off / extent : 1 - off / extent;
}

void ScrollRect::setNormalizedPosition(int axis, float value) {
  const Range r = range();
  const float extent = Get(r.max, axis) - Get(r.min, axis);
  const float v = Clamp01(value);
  Vec2 p = contentPosition();
  // Vertical 1 means the top, which is offset 0, hence the flip.
  Set(p, axis, positionAt(axis, (axis == 0 ? v : 1 - v) * std::max(0.0f, extent), r));
  setContentPosition(p);
  Set(velocity, axis, 0);
  // A snap still under way would pull the content off the position just set.
  snapping_ = false;
  syncFields();
}

int ScrollRect::pageCount() const {
  const int a = scrollAxis();
  const Range r = range();
  const float extent = Get(r.max, a) - Get(r.min, a), st = step(a);
  if (extent <= 0 || st <= 0) return 1;
  // The small tolerance stops rounding error from adding a page. Extent 800 with step 400 gives 2
  // + 1 = 3 pages; extent 900 gives 3 + 1 = 4, the last one a partial step.
  return static_cast<int>(std::ceil(extent / st - 1e-3f)) + 1;
}

int ScrollRect::page() const {
  const int a = scrollAxis();
  const Range r = range();
  // During a snap the page being headed for counts as the current one, so repeated nextPage()
  // calls advance one page each.
  return pageAt(a, offset(a, snapping_ ? snapTarget_ : contentPosition(), r), r);
}

void ScrollRect::goToPage(int p) {
  const int a = scrollAxis();
  const Range r = range();
  const float extent = std::max(0.0f, Get(r.max, a) - Get(r.min, a));
  p = std::clamp(p, 0, pageCount() - 1);
  snapTarget_ = contentPosition();
  // The last page stops at the content's end: with extent 900 and step 400, page 3 goes to 900 and
  // not 1200.
  Set(snapTarget_, a, positionAt(a, std::min(extent, p * step(a)), r));
  snapping_ = true;
  velocity = {};
}

void ScrollRect::scrollToShow(const UiBox& box, const UiBox& view, float ppu) {
  if (ppu <= 0) return;
  Vec2 shift;  // screen pixels, y down
  if (horizontal) {
    if (box.min.x < view.min.x)
      shift.x = view.min.x - box.min.x;
    else if (box.max.x > view.max.x)
      shift.x = view.max.x - box.max.x;
  }
  if (vertical) {
    if (box.min.y < view.min.y)
      shift.y = view.min.y - box.min.y;
    else if (box.max.y > view.max.y)
      shift.y = view.max.y - box.max.y;
  }
  if (shift.x == 0 && shift.y == 0) return;
  const Range r = range();
  const Vec2 from = snapping_ ? snapTarget_ : contentPosition();
  // Screen y runs down and local y up, so the vertical shift changes sign.
  Vec2 p = from + Vec2{shift.x / ppu, -shift.y / ppu};
  p = {Clamp(p.x, r.min.x, r.max.x), Clamp(p.y, r.min.y, r.max.y)};
  if (snap) {
    const int a = scrollAxis();
    // The page that shows the box: the nearest page can be the one that hid it.
    const float off = offset(a, p, r), st = step(a);
    int target = pageAt(a, off, r);
    if (st > 0) {
      // Rounds in the direction of travel. From offset 0 with step 400, a box that needs offset
      // 450 gives ceil(1.124) = 2, where the nearest page would be 1.
      const bool onward = off > offset(a, from, r);
      target = std::clamp(
          static_cast<int>(onward ? std::ceil(off / st - 1e-3f) : std::floor(off / st + 1e-3f)), 0,
          std::max(0, pageCount() - 1));
    }
    snapTarget_ = p;
    Set(snapTarget_, a, positionAt(a, std::min(Get(r.max, a) - Get(r.min, a), target * st), r));
    snapping_ = true;
  } else {
    setContentPosition(p);
    snapping_ = false;
  }
  velocity = {};
}

void ScrollRect::beginDrag(Vec2 point, float ppu) {
  dragging = true;
  snapping_ = false;
  pixelsPerUnit_ = ppu > 0 ? ppu : 1;
  dragStartPointer_ = point;
  dragStartContent_ = contentPosition();
  velocity = {};
  moveCount_ = 0;
  lastFramePosition_ = dragStartContent_;
  const int a = scrollAxis();
  const Range r = range();
  // A flick turns one page from here, however far the drag itself has gone.
  pageAtDragStart_ = pageAt(a, offset(a, dragStartContent_, r), r);
}

void ScrollRect::drag(Vec2 point) {
  if (!dragging) return;
  const Vec2 d = point - dragStartPointer_;
  // Measured from the start of the drag and not from the last frame, so the rubber effect is
  // applied once to the whole pull and does not build up.
  Vec2 raw = dragStartContent_ + Vec2{d.x / pixelsPerUnit_, -d.y / pixelsPerUnit_};
  const Range r = range();
  const Vec2 view = LocalRectOf(gameObject()).size();
  Vec2 p = contentPosition();
  for (int a = 0; a < 2; ++a) {
    if (!(a == 0 ? horizontal : vertical)) continue;
    const float v = Get(raw, a), inside = Clamp(v, Get(r.min, a), Get(r.max, a));
    Set(p, a, elastic ? inside + Rubber(v - inside, Get(view, a)) : inside);
  }
  setContentPosition(p);
}

void ScrollRect::endDrag() {
  if (!dragging) return;
  dragging = false;
  if (!snap) return;
  const int a = scrollAxis();
  const Range r = range();
  // x offset grows as the content moves left, so its sign is turned; a positive speed then means
  // onward on both axes.
  const float speed = a == 0 ? -velocity.x : velocity.y;  // offset per second
  const float pixelsSpeed = std::fabs(speed) * pixelsPerUnit_;
  int target = pageAt(a, offset(a, contentPosition(), r), r);
  // The result may be -1 or one past the end; goToPage() clamps it.
  if (pixelsSpeed > flickSpeed) target = pageAtDragStart_ + (speed > 0 ? 1 : -1);
  goToPage(target);
}

void ScrollRect::update() {
  if (!content.get()) return;
  const float dt = engine().time().unscaledDeltaTime;
  if (dt <= 0) return;
  Vec2 pos = contentPosition();
  if (dragging) {
    // The fling speed is the mean of the last three frames' moves.
    const Vec2 moved = pos - lastFramePosition_;
    lastFramePosition_ = pos;
    for (int i = 2; i > 0; --i) moves_[i] = moves_[i - 1];
    moves_[0] = moved;
    moveCount_ = std::min(3, moveCount_ + 1);
    Vec2 sum;
    for (int i = 0; i < moveCount_; ++i) sum += moves_[i];
    // Moves of 6, 9 and 3 units at 0.02 s a frame give 18 / (3 * 0.02) = 300 units a second. A
    // pointer held still pushes zeros in, so after three such frames a release does not fling.
    velocity = sum * (1.0f / (static_cast<float>(moveCount_) * dt));
    return;
  }
  if (snapping_) {
    // The exponential form makes the pace independent of the frame rate; after snapSeconds about
    // 95% of the way is done, as 1 - exp(-3) = 0.95.
    const float k = 1 - std::exp(-3 * dt / std::max(0.001f, snapSeconds));
    Vec2 next = pos + (snapTarget_ - pos) * k;
    // The approach never quite arrives by itself, so the last half unit is jumped and the snap
    // ends.
    if (Distance(next, snapTarget_) < 0.5f) {
      next = snapTarget_;
      snapping_ = false;
    }
    setContentPosition(next);
    return;
  }
  const Range r = range();
  bool changed = false;
  for (int a = 0; a < 2; ++a) {
    float p = Get(pos, a), v = Get(velocity, a);
    if (!(a == 0 ? horizontal : vertical)) {
      Set(velocity, a, 0);
      continue;
    }
    const float lo = Get(r.min, a), hi = Get(r.max, a);
    const float edge = Clamp(p, lo, hi);
    // Past an edge the spring takes over from inertia but starts with the fling's speed, so the
    // content overshoots smoothly before it returns.
    if (p != edge && elastic) {
      p = SmoothDamp(p, edge, v, elasticity, dt);
      if (std::fabs(p - edge) < 0.01f) {
        p = edge;
        v = 0;
      }
    } else if (inertia && v != 0) {
      // Raising the rate to dt gives the same slowing at any frame rate: at 0.135, half a second
      // leaves about 0.37 of the speed.
      v *= std::pow(Clamp01(decelerationRate), dt);
      if (std::fabs(v) * pixelsPerUnit_ < 1) v = 0;
      p += v * dt;
      if (!elastic && (p < lo || p > hi)) {
        p = Clamp(p, lo, hi);
        v = 0;
      }
    } else {
      if (!elastic) p = edge;
      v = 0;
    }
    if (p != Get(pos, a)) changed = true;
    Set(pos, a, p);
    Set(velocity, a, v);
  }
  if (changed) setContentPosition(pos);
}

void ScrollRect::syncFields() {
  // The last values written here are kept so that afterLayout() can tell a script's write from the
  // view's own.
  horizontalNormalizedPosition = lastH_ = normalizedPosition(0);
  verticalNormalizedPosition = lastV_ = normalizedPosition(1);
}

void ScrollRect::lateUpdate() {
  if (!placed_ || !content.get()) return;
  const Vec2 pos = contentPosition();
  if (pos == lastNotified_) return;
  // Stored before the bindings run, so a binding that moves the content is reported in the next
  // late update.
  lastNotified_ = pos;
  syncFields();
  std::vector<ButtonBinding> bindings = onValueChanged;  // a binding may change this list
  for (const auto& b : bindings) b.call();
}

void ScrollRect::afterLayout() {
  if (!content.get()) return;
  if (!placed_) {
    // The first layout puts the content where the normalised fields say.
    placed_ = true;
    // Both fields are copied first, because setNormalizedPosition() ends in syncFields(), which
    // would overwrite the vertical one before it was used.
    const float h = horizontalNormalizedPosition, v = verticalNormalizedPosition;
    setNormalizedPosition(0, h);
    setNormalizedPosition(1, v);
    lastNotified_ = contentPosition();
    return;
  }
  if (horizontalNormalizedPosition != lastH_)
    setNormalizedPosition(0, horizontalNormalizedPosition);
  if (verticalNormalizedPosition != lastV_) setNormalizedPosition(1, verticalNormalizedPosition);
  // A clamped view must be brought back inside when its content or viewport has changed size; an
  // elastic one springs back in update().
  if (!dragging && !elastic) {
    const Range r = range();
    const Vec2 p = contentPosition();
    const Vec2 inside{Clamp(p.x, r.min.x, r.max.x), Clamp(p.y, r.min.y, r.max.y)};
    if (!(inside == p)) setContentPosition(inside);
  }
  if (!dragging && !snapping_) syncFields();
}

void ScrollRect::wheel(float notches, float pixelsPerUnit) {
  if (!content.get() || notches == 0) return;
  const int axis = scrollAxis();
  if (snap) {
    // Turning the wheel up goes back a page.
    goToPage(page() + (notches > 0 ? -1 : 1));
    return;
  }
  constexpr float kPixelsPerNotch = 80;
  const Range r = range();
  const float extent = Get(r.max, axis) - Get(r.min, axis);
  // A notch is 80 reference pixels: at 2 pixels a unit, 40 units.
  const float units = kPixelsPerNotch / (pixelsPerUnit > 0 ? pixelsPerUnit : 1);
  const float off = std::clamp(offset(axis, contentPosition(), r) - notches * units, 0.0f,
                               std::max(0.0f, extent));
  Vec2 p = contentPosition();
  if (axis == 0)
    p.x = positionAt(0, off, r);
  else
    p.y = positionAt(1, off, r);
  velocity = {};
  setContentPosition(p);
}

}  // namespace aloft

using aloft::ScrollRect;

ALOFT_REFLECT(ScrollRect) {
  ALOFT_MEMBER(content);
  ALOFT_MEMBER(horizontal);
  ALOFT_MEMBER(vertical);
  ALOFT_MEMBER(elastic);
  ALOFT_MEMBER(elasticity);
  ALOFT_MEMBER(inertia);
  ALOFT_MEMBER(decelerationRate);
  ALOFT_MEMBER(dragThreshold);
  ALOFT_MEMBER(snap);
  ALOFT_MEMBER(snapStep);
  ALOFT_MEMBER(snapSeconds);
  ALOFT_MEMBER(flickSpeed);
  ALOFT_MEMBER(horizontalNormalizedPosition);
  ALOFT_MEMBER(verticalNormalizedPosition);
  ALOFT_MEMBER(onValueChanged);
  ALOFT_MEMBER(velocity);
  ALOFT_MEMBER(dragging);
  ALOFT_MEMBER(setHorizontalPosition);
  ALOFT_MEMBER(setVerticalPosition);
  ALOFT_MEMBER(nextPage);
  ALOFT_MEMBER(previousPage);
  ALOFT_MEMBER(goToPage);
  ALOFT_MEMBER(page);
  ALOFT_MEMBER(pageCount);
}
