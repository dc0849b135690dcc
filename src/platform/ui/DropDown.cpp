/*
 * Wires a list of option objects to one handler and eases the list open and shut. awake() gives
 * each option's button a binding back to select() with that option's index, so a tap on an option
 * and a direct call take the same path. open() and close() only set the wanted state unless
 * openSeconds is zero or less; update() then walks openAmount_ towards that state and applyScale()
 * shows it.
 */
#include "platform/ui/DropDown.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "platform/ui/BindingFields.h"
#include "platform/ui/Widgets.h"

namespace aloft {

// Looks up the component and operation anew on each call, so a target that has gone or lost the
// operation gives false. An operation without an argument gets an empty Value in place of the
// index.
bool SelectionBinding::call(int index) const {
  GameObject* o = target.get();
  if (!o) return false;
  Component* c = BindingTarget(*o, component, operation);
  if (!c) {
    Log::warn("ui", "drop-down binding: '" + o->name() + "' has no operation '" + operation + "'");
    return false;
  }
  const OperationInfo* op = c->typeInfo().findOperation(operation);
  return Engine::callOperation(*c, operation, op->arg == ArgKind::None ? Value() : Value(index));
}

template <>
struct FieldTraits<SelectionBinding> {
  static std::string name() { return "selection binding"; }
  static void fromJson(SelectionBinding& b, const nlohmann::json& j, ContentReader& r) {
    // Must come first: the const lookup of j["operation"] further down needs the key to be
    // present.
    RequireTargetAndOperation(j, r);
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "target" && it.key() != "component" && it.key() != "operation") {
        ReaderScope scope(r, it.key());
        r.fail("unknown key of a selection binding (known: target, component, operation)");
      }
    b.operation = j["operation"].get<std::string>();
    b.component = j.value("component", "");
    ReadBindingTarget(b.target, j, r);
    // The check is deferred and holds a reference to b, so the binding must stay at the same
    // address until it has run.
    DeferOperationCheck(r, b, [&b](const Component& c, const OperationInfo& op) -> std::string {
      if (op.arg != ArgKind::None && op.arg != ArgKind::Int)
        return c.typeInfo().name + "." + b.operation +
               " must take the chosen index (a whole number) or nothing";
      return "";
    });
  }
  static void copy(SelectionBinding& d, const SelectionBinding& s, const CopyContext& ctx) {
    CopyBinding(d, s, ctx);
  }
};

namespace {
Text* TextIn(GameObject& o) { return o.getComponentInChildren<Text>(true); }
}  // namespace

void DropDown::awake() {
  items_.clear();
  GameObject* list = container.get();
  if (list) {
    ButtonBinding choose;
    choose.target = &gameObject();
    // The buttons reach select() by name, so these two strings must match the names registered at
    // the end of the file.
    choose.component = "DropDown";
    choose.operation = "select";
    if (!options.empty() && optionTemplate.get()) {
      for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = engine().instantiate(*optionTemplate.get(), list);
        item.setName("Option " + std::to_string(i));
        item.setActive(true);
        if (Text* t = TextIn(item)) t->text = options[i];
        Button* b = item.getComponent<Button>();
        if (!b) b = &item.addComponent<Button>();
        choose.argument = static_cast<int>(i);
        b->onClick.push_back(choose);
        items_.emplace_back(&item);
      }
    } else if (options.empty()) {
      // The container's own buttons are the options.
      for (const auto& ch : list->children()) {
        Button* b = ch->getComponent<Button>();
        if (!b) continue;
        // Counts buttons, not children, so a child without a button leaves no gap: label, button,
        // button gives indices 0 and 1. options and items_ grow together here and stay in step.
        choose.argument = static_cast<int>(items_.size());
        b->onClick.push_back(choose);
        Text* t = TextIn(*ch);
        options.push_back(t ? t->text : ch->name());
        items_.emplace_back(ch.get());
      }
    }
  }
  // Jumps straight to the end state, so a list that starts open does not ease in.
  openAmount_ = isOpen ? 1.0f : 0.0f;
  applyScale();
  if (value >= 0 && value < static_cast<int>(options.size()))
    if (Text* c = caption.get()) c->text = options[value];
}

GameObject* DropDown::optionObject(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index].get() : nullptr;
}

std::string DropDown::selectedText() const {
  return value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "";
}

void DropDown::applyScale() {
  if (GameObject* list = container.get()) list->transform().localScale.y = openAmount_;
}

void DropDown::toggle() { isOpen ? close() : open(); }

void DropDown::open() {
  isOpen = true;
  if (openSeconds <= 0) {
    openAmount_ = 1;
    applyScale();
  }
}

void DropDown::close() {
  isOpen = false;
  if (openSeconds <= 0) {
    openAmount_ = 0;
    applyScale();
  }
}

void DropDown::select(int index) {
  if (index < 0 || index >= static_cast<int>(options.size())) {
    Log::warn("ui",
              "drop-down '" + gameObject().name() + "' has no option " + std::to_string(index));
    return;
  }
  // The new value, caption and closing come before the bindings, so a binding that reads the
  // drop-down sees the new choice and one that reopens the list is not overruled.
  value = index;
  if (Text* c = caption.get()) c->text = options[index];
  close();
  std::vector<SelectionBinding> bindings = onValueChanged;  // a binding may change this list
  for (const auto& b : bindings) b.call(index);
}

void DropDown::update() {
  const float target = isOpen ? 1.0f : 0.0f;
  if (openAmount_ == target) return;
  const float dt = engine().time().unscaledDeltaTime;
  // The step is a share of the full travel: with openSeconds 0.1, a frame of 0.02 s moves it by
  // 0.2. A toggle midway turns back from the current amount.
  openAmount_ = openSeconds > 0 ? MoveTowards(openAmount_, target, dt / openSeconds) : target;
  applyScale();
}

void DropDown::onPointerDown() { pressed_ = true; }

void DropDown::onPointerUp() {
  if (!pressed_) return;
  pressed_ = false;
  toggle();
}

}  // namespace aloft

using aloft::DropDown;

ALOFT_REFLECT(DropDown) {
  ALOFT_MEMBER(container);
  ALOFT_MEMBER(caption);
  ALOFT_MEMBER(options);
  ALOFT_MEMBER(optionTemplate);
  ALOFT_MEMBER(value);
  ALOFT_MEMBER(isOpen);
  ALOFT_MEMBER(openSeconds);
  ALOFT_MEMBER(onValueChanged);
  ALOFT_MEMBER(toggle);
  ALOFT_MEMBER(open);
  ALOFT_MEMBER(close);
  ALOFT_MEMBER(select);
  ALOFT_MEMBER(selectedText);
}
