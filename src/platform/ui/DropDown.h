#pragma once
// A drop-down: a tap on its object opens or closes `container` (the option list) by its vertical
// scale, 1 open and 0 closed, over `openSeconds` of unscaled time. The options are made from
// `options` (one copy of `optionTemplate` each, inside the container, captioned with the option),
// or, with no `options`, are the container's own child buttons (which keep their own bindings).
// Choosing one closes the list, shows its text in `caption` and calls every `onValueChanged`
// binding: an operation by name that takes the chosen index (a whole number) or nothing. A touch
// anywhere else closes an open list.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace aloft {

class GameObject;
class Text;

struct SelectionBinding {
  Ref<GameObject> target;
  std::string component;  // empty: the first component of the target with that operation
  std::string operation;
  // Calls the operation with `index` (or without, if it takes nothing); false when it is gone.
  bool call(int index) const;
};

class DropDown : public Component {
 public:
  Ref<GameObject> container;
  Ref<Text> caption;
  std::vector<std::string> options;
  Ref<GameObject> optionTemplate;
  int value = 0;
  bool isOpen = false;
  float openSeconds = 0.1f;
  std::vector<SelectionBinding> onValueChanged;

  void toggle();
  void open();
  void close();
  // Chooses option `index` (ignored when there is no such option).
  void select(int index);
  std::string selectedText() const;
  int optionCount() const { return static_cast<int>(items_.size()); }
  GameObject* optionObject(int index) const;
  float openAmount() const { return openAmount_; }

  void awake() override;
  void update() override;
  void onPointerDown() override;
  void onPointerUp() override;

 private:
  void applyScale();
  std::vector<Ref<GameObject>> items_;
  float openAmount_ = 0;
  bool pressed_ = false;
};

}  // namespace aloft
