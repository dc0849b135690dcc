/*
 * Turns SDL events into the engine's input: presses on objects, UI navigation and two movement
 * axes. handle() updates the state of pointers, keys and stick as events arrive, and sendAxes()
 * reads that state to set the axes, with a touch joystick ahead of the keys and the keys ahead of
 * the stick. Mouse and fingers share one path of down, move and up. An object that received a down
 * is remembered by its pointer, key or button, so the up goes to the same object. drawOverlay()
 * adds the joystick, key labels and key list to the draw list.
 */
#include "platform/sdl/SdlInput.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"
#include "platform/services/Settings.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiGeometry.h"
#include "platform/ui/Widgets.h"

namespace aloft {

namespace {

constexpr long kMousePointer = -1;
// SDL keycodes are either Unicode values, which lie below this base, or have bit 30 set, so pad
// buttons and keys can share heldButtons_ without clashing.
constexpr int kPadSourceBase = 1 << 24;  // held-button keys for gamepad buttons

}  // namespace

SdlInput::SdlInput(Engine& engine, std::vector<KeyBinding>& bindings)
    : engine_(engine), bindings_(bindings) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i))
      if (auto* pad = SDL_GameControllerOpen(i)) pads_.push_back(pad);
}

SdlInput::~SdlInput() {
  for (auto* pad : pads_) SDL_GameControllerClose(pad);
}

bool SdlInput::fullscreenToggleRequested() {
  // Reading clears the request, so one key press gives one toggle.
  bool t = toggleFullscreen_;
  toggleFullscreen_ = false;
  return t;
}

void SdlInput::updatePrimaryTouch(const CameraView& view) {
  // The first pointer still down is the primary touch.
  if (pointers_.empty()) {
    // The last point is passed back in, so lifting the pointer does not move the touch position.
    engine_.input().setPrimaryTouch(false, engine_.input().primaryTouchPoint());
    return;
  }
  engine_.input().setPrimaryTouch(true, view.screenToWorld(pointers_.begin()->second.current));
}

namespace {

VirtualJoystick* ShownJoystick(Engine& engine) {
  for (const auto& root : engine.roots())
    for (auto* j : root->getComponentsInChildren<VirtualJoystick>())
      if (j->enabled() && j->gameObject().isShown()) return j;
  return nullptr;
}

// Reference pixels to the world position of a point in the canvas above `o`.
Vec3 CanvasPointToWorld(const GameObject& o, Vec2 ref) {
  // Moves the origin from the top left corner to the centre and turns y upward: reference 0, 0
  // becomes minus half the width, plus half the height. Without a canvas above, this is returned
  // as the world position.
  Vec3 local{ref.x - kReferenceWidth * 0.5f, kReferenceHeight * 0.5f - ref.y, 0};
  if (auto* canvas = o.getComponentInParent<Canvas>())
    return canvas->transform().transformPoint(local);
  return local;
}

}  // namespace

float SdlInput::radiusOf(const Pointer& p) const {
  // A radius of 1 or less falls back to the default, which keeps sendAxes() from dividing by zero
  // or a tiny number.
  if (auto* j = p.stick.get()) return j->radius > 1 ? j->radius : kJoystickRadius;
  return kJoystickRadius;
}

// Decides once, at the press, what the pointer is for. A touch target that is no joystick takes
// the press; a joystick, or a spot without a target in the left half, starts steering unless
// another pointer already steers. Later moves and the up follow this choice, even when the pointer
// has left the object.
void SdlInput::pointerDown(long id, Vec2 ref, const FrameLayout& layout, const CameraView& view) {
  Pointer p;
  p.origin = p.current = ref;
  GameObject* hit = layout.hit(ref);
  GameObject* target = hit ? TouchTargetFor(hit) : nullptr;
  VirtualJoystick* stick = target ? target->getComponent<VirtualJoystick>() : nullptr;
  if (target && !stick) {
    p.target = target;
    engine_.input().queuePointerDown(*target);
  } else if (stick || ref.x < kReferenceWidth * 0.5f) {
    bool joystickTaken = false;
    for (const auto& [pid, q] : pointers_) joystickTaken |= q.joystick;
    if (!joystickTaken) {
      p.joystick = true;
      const bool onStick = stick != nullptr;
      if (!stick) stick = ShownJoystick(engine_);
      // A fixed joystick answers only to a press on itself. For a press elsewhere p.stick ends up
      // null while p.joystick stays set, so the pointer still steers, with the default radius, and
      // drawOverlay() draws a joystick for it.
      if (stick && !(stick->floating || onStick)) stick = nullptr;
      p.stick = stick;
      if (stick && onStick) {
        // Steering is measured from the joystick's centre, not from the thumb: with the centre at
        // x 200, a press at 260 already steers right. Without a layout entry the pressed point
        // stays the origin.
        if (const UiElement* e = layout.find(stick->gameObject()))
          p.origin = (e->min + e->max) * 0.5f;
      } else if (stick) {
        // A floating joystick comes to the thumb.
        Transform& t = stick->transform();
        // Kept so pointerUp() can put the joystick back where it was.
        p.restore = t.position();
        p.moved = true;
        t.setPosition(CanvasPointToWorld(stick->gameObject(), ref));
      }
    }
  }
  pointers_[id] = p;
  // Queued whatever was hit, so a UI pointer's moves and up are preceded by its down.
  engine_.input().queueUiPointer({UiPointerEvent::Phase::Down, id, ref});
  updatePrimaryTouch(view);
}

void SdlInput::pointerMove(long id, Vec2 ref, const CameraView& view) {
  auto it = pointers_.find(id);
  // Mouse motion with no button held has no entry and is dropped here.
  if (it == pointers_.end()) return;
  it->second.current = ref;
  engine_.input().queueUiPointer({UiPointerEvent::Phase::Move, id, ref});
  updatePrimaryTouch(view);
}

void SdlInput::pointerUp(long id, const CameraView& view) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // The up is reported at the last known position, as the caller passes none.
  engine_.input().queueUiPointer({UiPointerEvent::Phase::Up, id, it->second.current});
  if (GameObject* t = it->second.target.get()) engine_.input().queuePointerUp(*t);
  if (VirtualJoystick* j = it->second.stick.get()) {
    if (GameObject* knob = j->knob.get()) knob->transform().localPosition = {0, 0, 0};
    if (it->second.moved) j->transform().setPosition(it->second.restore);
  }
  pointers_.erase(it);
  // Runs after the erase, so the primary touch passes to a remaining pointer or ends.
  updatePrimaryTouch(view);
}

// Returns true when the source is taken, including one already held, so the caller stops searching
// and no second down is queued. The object is stored, not the binding, so release() reaches what
// was pressed even if find would by then give another object.
bool SdlInput::press(KeyBinding& binding, int source) {
  if (heldButtons_.count(source)) return true;
  if (!binding.find) return false;
  GameObject* o = binding.find(engine_);
  if (!o || !o->isShown()) return false;
  heldButtons_[source] = o;
  engine_.input().queuePointerDown(*o);
  return true;
}

void SdlInput::release(int source) {
  auto it = heldButtons_.find(source);
  if (it == heldButtons_.end()) return;
  if (GameObject* o = it->second.get()) engine_.input().queuePointerUp(*o);
  heldButtons_.erase(it);
}

// Returns true only for a quit request. Pointer positions are converted from window to reference
// pixels before they are passed on.
bool SdlInput::handle(const SDL_Event& e, const Letterbox& box, const FrameLayout& layout,
                      const CameraView& view) {
  switch (e.type) {
    case SDL_QUIT:
      return true;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under this id; skipping them keeps one finger
      // from acting as two pointers.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointerDown(
            kMousePointer,
            box.toReference({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}),
            layout, view);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        pointerMove(
            kMousePointer,
            box.toReference({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}),
            view);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointerUp(kMousePointer, view);
      break;
    case SDL_MOUSEWHEEL: {
      // The wheel scrolls the list under the mouse.
      const Vec2 at =
          box.toReference({static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)});
      // Smooth wheels report fractions in preciseY; the whole count serves when that is zero.
      float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // Climbs from the object hit to its nearest scrolling ancestor and stops there, so an inner
      // list scrolls without moving the one around it.
      for (GameObject* o = layout.hit(at); o; o = o->parent())
        if (auto* s = o->getComponent<ScrollRect>(); s && s->enabled() && s->content.get()) {
          const UiElement* view = layout.find(*o);
          const float w = LocalRectOf(*o).size().x;
          // The second value is reference pixels per local unit: a list laid out 300 wide with a
          // local width of 200 gives 1.5.
          s->wheel(notches, view && w > 0 ? (view->max.x - view->min.x) / w : 1);
          break;
        }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come as fractions of the window: 0.5 in a window 800 wide is 400.
      Vec2 win{e.tfinger.x * box.windowWidth, e.tfinger.y * box.windowHeight};
      // The mask keeps finger ids from being negative, so none can equal the mouse's -1.
      long id = static_cast<long>(e.tfinger.fingerId & 0x7fffffff);
      if (e.type == SDL_FINGERDOWN)
        pointerDown(id, box.toReference(win), layout, view);
      else if (e.type == SDL_FINGERMOTION)
        pointerMove(id, box.toReference(win), view);
      else
        pointerUp(id, view);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Keycode k = e.key.keysym.sym;
      // Leaves before navigation, so Alt+Enter does not also submit. Repeats are swallowed too, or
      // holding the keys would keep toggling.
      if (down && (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        if (!e.key.repeat) toggleFullscreen_ = true;
        break;
      }
      if (down) {
        // The UI's focus moves with the arrows (repeating while held) and Enter or Space press.
        if (k == SDLK_UP) engine_.input().queueNavigation(UiNavigation::Up);
        if (k == SDLK_DOWN) engine_.input().queueNavigation(UiNavigation::Down);
        if (k == SDLK_LEFT) engine_.input().queueNavigation(UiNavigation::Left);
        if (k == SDLK_RIGHT) engine_.input().queueNavigation(UiNavigation::Right);
        if (!e.key.repeat && (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE))
          engine_.input().queueNavigation(UiNavigation::Submit);
      }
      switch (k) {
        case SDLK_a:
        case SDLK_LEFT:
          left_ = down;
          break;
        case SDLK_d:
        case SDLK_RIGHT:
          right_ = down;
          break;
        case SDLK_w:
        case SDLK_UP:
          up_ = down;
          break;
        case SDLK_s:
        case SDLK_DOWN:
          down_ = down;
          break;
        default:
          break;
      }
      // Navigation above wants the repeats of the arrows; a bound button gets one down per hold.
      if (e.key.repeat) break;
      // The first binding with this key ends the search even if it finds nothing to press, unlike
      // the gamepad loop below. The keycode serves as the source for both press and release.
      for (auto& b : bindings_)
        if (SDL_GetKeyFromName(b.key.c_str()) == k) {
          if (down)
            press(b, static_cast<int>(k));
          else
            release(static_cast<int>(k));
          break;
        }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (auto* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      float v = e.caxis.value / 32767.0f;
      // A resting stick seldom reads exactly zero: 5000 gives about 0.15 and counts as none.
      if (std::fabs(v) < 0.2f) v = 0;  // dead zone
      const Vec2 before = stick_;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = v;
      // SDL's stick y grows downward, so it is negated to make up positive, as with the keys.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -v;
      // A push of the stick past half way moves the UI's focus once.
      auto pushed = [](float was, float now, float sign) {
        // Only the crossing counts: going from 0.4 to 0.6 moves the focus, going on to 0.9 does
        // not, and the stick must fall back to 0.5 or less before it can move it again.
        return now * sign > 0.5f && was * sign <= 0.5f;
      };
      if (pushed(before.x, stick_.x, 1)) engine_.input().queueNavigation(UiNavigation::Right);
      if (pushed(before.x, stick_.x, -1)) engine_.input().queueNavigation(UiNavigation::Left);
      if (pushed(before.y, stick_.y, 1)) engine_.input().queueNavigation(UiNavigation::Up);
      if (pushed(before.y, stick_.y, -1)) engine_.input().queueNavigation(UiNavigation::Down);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int source = kPadSourceBase + e.cbutton.button;
      if (e.type == SDL_CONTROLLERBUTTONUP) {
        // The held object is looked up by source, so bindings play no part in a release.
        release(source);
        break;
      }
      // Navigation does not use up the button: it still reaches the bindings below, so A can
      // submit and also press a bound control.
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          engine_.input().queueNavigation(UiNavigation::Up);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          engine_.input().queueNavigation(UiNavigation::Down);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          engine_.input().queueNavigation(UiNavigation::Left);
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          engine_.input().queueNavigation(UiNavigation::Right);
          break;
        case SDL_CONTROLLER_BUTTON_A:
          engine_.input().queueNavigation(UiNavigation::Submit);
          break;
        default:
          break;
      }
      // The first binding of the button that finds something to press takes it.
      for (auto& b : bindings_)
        if (b.gamepadButton == e.cbutton.button && press(b, source)) break;
      break;
    }
    default:
      break;
  }
  return false;
}

// Uses the state left by handle(), so it belongs after the frame's events. A steering pointer wins
// even while it rests at its origin and yields zero.
void SdlInput::sendAxes() {
  Vec2 axes;
  bool fromTouch = false;
  for (const auto& [id, p] : pointers_)
    if (p.joystick) {
      const float radius = radiusOf(p);
      // The drag as a share of the radius: with a radius of 100, 50 to the right gives 0.5 and 300
      // is cut to 1.
      Vec2 d = (p.current - p.origin) * (1.0f / radius);
      if (d.length() > 1) d = d.normalized();
      axes = {d.x, -d.y};  // the screen's y grows downward
      fromTouch = true;
      if (VirtualJoystick* j = p.stick.get())
        if (GameObject* knob = j->knob.get())
          knob->transform().localPosition = {d.x * radius, -d.y * radius, 0};
    }
  if (!fromTouch) {
    Vec2 keys{(right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f),
              (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f)};
    // Two keys together would give a length of 1.41; normalised, each axis gets about 0.71 and a
    // diagonal is no stronger than a straight push.
    if (keys.length() > 1) keys = keys.normalized();
    // Opposite keys cancel to zero, which lets the stick through.
    axes = keys.length() > 0 ? keys : stick_;
  }
  // Both axes are written on each call, zeros included, so movement ends when the input does.
  engine_.input().setAxisRaw("Horizontal", axes.x);
  engine_.input().setAxisRaw("Vertical", axes.y);
}

void SdlInput::drawOverlay(DrawList& list, const FrameLayout& layout,
                           const std::string& controlsPanel) {
  Painter p(list, Affine{});
  for (const auto& [id, ptr] : pointers_) {
    if (!ptr.joystick || ptr.stick.get()) continue;  // the scene draws its own joystick
    p.circle(ptr.origin, kJoystickRadius, {0, 0, 0, 0.25f});
    p.ring(ptr.origin, kJoystickRadius, 5, {1, 1, 1, 0.55f});
    Vec2 d = ptr.current - ptr.origin;
    // The knob stops at the ring however far the pointer is dragged.
    if (d.length() > kJoystickRadius) d = d.normalized() * kJoystickRadius;
    p.circle(ptr.origin + d, 34, {1, 1, 1, 0.7f});
  }
  // The player may turn the key labels off in the settings ("showKeyLabels" 0).
  Settings& settings = engine_.settings();
  const bool labelsShown =
      !settings.hasKey("showKeyLabels") || settings.getInt("showKeyLabels") != 0;
  for (auto& b : bindings_) {
    if (!labelsShown) break;
    if (b.label.empty() || !b.find) continue;
    GameObject* o = b.find(engine_);
    // Labels are drawn only for what press() would accept at this moment.
    if (!o || !o->isShown()) continue;
    const UiElement* e = layout.find(*o);
    if (!e) continue;
    // A control under a panel shows no key: it cannot be reached.
    if (GameObject* top = layout.hit((e->min + e->max) * 0.5f);
        top && top != o && !top->isDescendantOf(*o))
      continue;
    // The width is estimated from the label's bytes: three letters give 14 + 33 = 47.
    const float w = 14.0f + 11.0f * static_cast<float>(b.label.size()), h = 24;
    // The label sits on the control's top right corner, reaching 4 pixels past its right edge and
    // 4 above its top. max comes first because min is computed from it.
    Vec2 max{e->max.x + 4, e->min.y + h - 4}, min{max.x - w, max.y - h};
    p.roundedRect(min, max, 6, Fill::Solid({0.05f, 0.05f, 0.08f, 0.75f}));
    TextRun run;
    run.text = b.label;
    run.pixelSize = 18;
    run.color = {1, 0.95f, 0.6f, 1};
    run.anchor = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    list.text(run);
  }
  // The controls panel (a help screen the game names) lists the keys under its own lines.
  GameObject* panel = controlsPanel.empty() ? nullptr : engine_.find(controlsPanel);
  if (!panel) return;
  const UiElement* box = nullptr;
  for (const auto& e : layout.ui) {
    GameObject* o = e.object.get();
    if (!o || (o != panel && !o->isDescendantOf(*panel))) continue;
    const float w = e.max.x - e.min.x;
    // Takes the widest element of the panel that stays under 95 percent of the screen width, which
    // passes over full-screen backdrops. If none qualifies, box stays null and the strip gets a
    // fixed place near the bottom.
    if (w < kReferenceWidth * 0.95f && (!box || w > box->max.x - box->min.x)) box = &e;
  }
  std::string keys = "Keys: W A S D fly";
  for (const auto& b : bindings_)
    if (!b.action.empty()) keys += "   " + b.label + " " + b.action;
  // Under the panel, on a strip of its own.
  const float width = box ? std::min(kReferenceWidth - 20, (box->max.x - box->min.x) + 200) : 900;
  const float centreX = box ? (box->min.x + box->max.x) * 0.5f : kReferenceWidth * 0.5f;
  // The strip is 50 high, so this limit leaves at least 8 pixels below it even when the panel
  // reaches the bottom of the screen.
  const float top = box ? std::min(box->max.y + 8, kReferenceHeight - 58) : kReferenceHeight - 70;
  p.roundedRect({centreX - width * 0.5f, top}, {centreX + width * 0.5f, top + 50}, 10,
                Fill::Solid({0.04f, 0.04f, 0.07f, 0.85f}));
  TextRun run;
  run.text = keys;
  run.pixelSize = 18;
  run.color = {1, 0.95f, 0.6f, 1};
  // Wraps the keys with 12 pixels to spare on either side of the strip.
  run.boxWidth = width - 24;
  run.anchor = {centreX, top + 25};
  list.text(run);
}

}  // namespace aloft
