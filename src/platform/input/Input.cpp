/*
 * Buffers input as it arrives and applies it in dispatch, so the readable state changes once per
 * input phase. Dispatch handles the axes first, then the primary touch, the UI's pointers and
 * focus moves, and last the presses on objects. Listeners are told of each item before it takes
 * effect.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace aloft {

void Input::setAxisRaw(std::string_view axis, float value) {
  // Creates the axis on first use; axisRaw keeps its old value until dispatch copies this one.
  axes_[std::string(axis)].pendingRaw = Clamp(value, -1.0f, 1.0f);
}

float Input::axisRaw(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second.raw;
}

float Input::axis(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second.smoothed;
}

void Input::queuePointerDown(GameObject& target) { events_.push_back({&target, true}); }
void Input::queuePointerUp(GameObject& target) { events_.push_back({&target, false}); }

bool Input::isHeld(const GameObject& target) const {
  return std::any_of(held_.begin(), held_.end(),
                     [&](const Ref<GameObject>& r) { return r.get() == &target; });
}

void Input::setPrimaryTouch(bool down, Vec2 worldPoint) {
  pendingTouchDown_ = down;
  pendingTouchPoint_ = worldPoint;
}

void Input::addListener(InputListener* listener) {
  // Null and duplicates are refused, so a listener is called once per event.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void Input::removeListener(InputListener* listener) { std::erase(listeners_, listener); }

void Input::dispatch(float unscaledDt) {
  for (InputListener* l : listeners_) l->frameInput(unscaledDt);
  for (auto& [name, a] : axes_) {
    if (a.pendingRaw != a.raw)
      for (InputListener* l : listeners_) l->axisTaken(name, a.pendingRaw);
    a.raw = a.pendingRaw;
    // Reversing direction snaps through zero, as a thumb stick does.
    if ((a.raw > 0 && a.smoothed < 0) || (a.raw < 0 && a.smoothed > 0)) a.smoothed = 0;
    // At sensitivity 3 and a 0.1 s frame the step is 0.3, so going from 0 to 1 takes four frames:
    // 0.3, 0.6, 0.9, 1.
    a.smoothed = MoveTowards(a.smoothed, a.raw, sensitivity * unscaledDt);
  }
  if (pendingTouchDown_ != touchDown_ || pendingTouchPoint_.x != touchPoint_.x ||
      pendingTouchPoint_.y != touchPoint_.y)
    for (InputListener* l : listeners_) l->primaryTouchTaken(pendingTouchDown_, pendingTouchPoint_);
  // Must come before touchDown_ is overwritten, as it compares the new state with the last one; it
  // is true for a single phase per press.
  touchBegan_ = pendingTouchDown_ && !touchDown_;
  touchDown_ = pendingTouchDown_;
  touchPoint_ = pendingTouchPoint_;

  if (!uiPointers_.empty() || !navigation_.empty()) {
    // The queues are emptied before anyone is called, so input queued by a handler waits for the
    // next phase.
    std::vector<UiPointerEvent> pointers = std::move(uiPointers_);
    std::vector<UiNavigation> moves = std::move(navigation_);
    uiPointers_.clear();
    navigation_.clear();
    for (InputListener* l : listeners_) l->uiInputTaken(pointers, moves);
    if (uiHandler_) uiHandler_(pointers, moves);
  }

  std::vector<PointerEvent> events = std::move(events_);
  events_.clear();
  for (auto& e : events) {
    GameObject* target = e.target.get();
    if (!target) continue;
    for (InputListener* l : listeners_) l->pointerTaken(*target, e.down);
    if (e.down) {
      // A press on a hidden object is not recorded as held, so its release is dropped below as
      // well.
      if (!target->isShown()) continue;
      held_.emplace_back(target);
      // Walks by index and rereads the size each time, because a callback may add components and
      // invalidate iterators.
      for (std::size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (c->isActiveAndEnabled()) c->onPointerDown();
      }
    } else {
      // Read before the erase, which removes every entry for the target, repeated presses
      // included, and those whose object is gone.
      bool wasHeld = isHeld(*target);
      std::erase_if(held_, [&](const Ref<GameObject>& r) { return !r || r.get() == target; });
      if (!wasHeld) continue;
      for (std::size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (c->isActiveAndEnabled()) c->onPointerUp();
      }
    }
  }
}

}  // namespace aloft
