#pragma once
// UI widgets the game's components write to: text, image, slider, button (the scroll view is
// ScrollRect.h). Their drawing belongs to the renderer; here they are data plus the button's click
// bindings.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "platform/render/Assets.h"

namespace aloft {

class GameObject;

class Text : public Component {
 public:
  std::string text;
  Color color = Color::White();
  float fontSize = 24;
  int alignment = 0;  // -1 left, 0 centre, 1 right
};

class Image : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  float fillAmount = 1;
  bool raycastTarget = true;
};

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  // Writes clamp to the range, as a slider does.
  void setValue(float v) { value = Clamp(v, minValue, maxValue); }
  float normalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
  }
};

// One click listener: an operation by name on a component of an object, with an optional
// argument. Content: {"target": {"object": "Panel/List"}, "component": "Door",
// "operation": "open", "argument": 2}. Without a target the binding calls the scene's live
// component of that type ({"component": "Door", "operation": "open"}): a panel kept in a
// template file of its own reaches the scene's controller this way. Checked when the file
// loads (the type and its operation), and the scene must hold such a component
// (SceneBindingProblems).
struct ButtonBinding {
  Ref<GameObject> target;
  std::string component;  // empty: the first component of the target with that operation
  std::string operation;
  Value argument;
  // Calls the operation; false when the target or the operation is gone.
  bool call() const;
};

// The first component of type `type` (by its registered name) in the current scene, shown
// objects first; null when there is none.
Component* LiveComponentOfType(const std::string& type);

// Bindings without a target whose type no object of `roots` carries, as "what: problem"
// lines (empty when every such binding will find its component).
std::vector<std::string> SceneBindingProblems(const std::vector<GameObject*>& roots);

// The component of `object` that has `operation` (of type `component` when that is not empty).
Component* BindingTarget(GameObject& object, const std::string& component,
                         const std::string& operation);

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonBinding> onClick;
  bool pressed = false;

  // Runs every binding in order, as a tap does.
  void click();
  void onPointerDown() override;
  void onPointerUp() override;
};

}  // namespace aloft
