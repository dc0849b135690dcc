#include "apps/desktop/FightControls.h"

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Widgets.h"

namespace aloft::desktop {

namespace {

GameObject* FindShown(Engine& engine, const std::function<bool(GameObject&)>& match) {
  std::function<GameObject*(GameObject&)> walk = [&](GameObject& o) -> GameObject* {
    if (!o.isShown()) return nullptr;
    if (match(o)) return &o;
    for (const auto& ch : o.children())
      if (GameObject* found = walk(*ch)) return found;
    return nullptr;
  };
  for (const auto& root : engine.roots())
    if (GameObject* found = walk(*root)) return found;
  return nullptr;
}

KeyBinding Role(const char* key, const char* label, const char* action, const char* flag, int pad) {
  KeyBinding b;
  b.key = key;
  b.label = label;
  b.action = action;
  b.gamepadButton = pad;
  std::string f = flag;
  b.find = [f](Engine& e) { return FindByFlag(e, "touchControl", f); };
  return b;
}

// The menu's back button of the screen on top: the last shown one in drawing order. On the main
// screen that is the quit button, which asks first.
GameObject* TopBackButton(Engine& engine) {
  GameObject* top = nullptr;
  for (GameObject* o : engine.findAllWithTag("Back button"))
    if (auto* b = o->getComponent<Button>(); b && b->enabled() && b->interactable) top = o;
  return top;
}

}  // namespace

GameObject* FindByFlag(Engine& engine, const std::string& component, const std::string& flag) {
  return FindShown(engine, [&](GameObject& o) {
    for (const auto& c : o.components()) {
      if (!c->enabled() || c->typeInfo().name != component) continue;
      const FieldInfo* f = c->typeInfo().findField(flag);
      Value v;
      if (f && f->isData() && f->ops->get && f->ops->get(f->address(*c), v) && v.isBool() &&
          v.asBool())
        return true;
    }
    return false;
  });
}

GameObject* FindButtonCalling(Engine& engine, const std::vector<std::string>& operations) {
  return FindShown(engine, [&](GameObject& o) {
    auto* b = o.getComponent<Button>();
    if (!b || !b->enabled() || !b->interactable) return false;
    for (const auto& binding : b->onClick)
      for (const auto& op : operations)
        if (binding.operation == op ||
            (binding.argument.isString() && binding.argument.asString() == op))
          return true;
    return false;
  });
}

void PauseRunningFight(Engine& engine) {
  if (GameObject* pause = FindButtonCalling(engine, {"Pause_Menu_panel_On"}))
    if (auto* button = pause->getComponent<Button>()) button->click();
}

std::vector<KeyBinding> FightKeyBindings() {
  // Gamepad: A strike, B shield, X star, Y small technique, shoulders charge / big technique,
  // back transform, right stick press teleport.
  std::vector<KeyBinding> keys = {
      Role("J", "J", "strike", "Ismeleeattacking", 0),
      Role("K", "K", "shield", "IsBlockingButton", 1),
      Role("L", "L", "charge", "ChakraLoadButton", 9),
      Role("U", "U", "small technique", "jutsu_2", 3),
      Role("I", "I", "big technique", "bigJutsu", 10),
      Role("O", "O", "star", "Shuriken_Shooting", 2),
      Role("Space", "Space", "teleport", "Instent_transmission", 8),
      Role("T", "T", "transform", "isTranforming", 4),
  };
  KeyBinding pause;
  pause.key = "Escape";
  pause.label = "Esc";
  pause.action = "pause";
  pause.gamepadButton = 6;
  pause.find = [](Engine& e) {
    // In the menus: the back button of the screen on top.
    if (GameObject* back = TopBackButton(e)) return back;
    // Close an open panel, else resume when paused, else pause.
    for (const std::vector<std::string>& ops :
         {std::vector<std::string>{"settings_panel_Off", "Constrols_Panel_Off"},
          std::vector<std::string>{"Pause_Menu_panel_Off", "FightResumeInterstitial"},
          std::vector<std::string>{"Pause_Menu_panel_On"}})
      if (GameObject* b = FindButtonCalling(e, ops)) return b;
    return static_cast<GameObject*>(nullptr);
  };
  keys.push_back(pause);
  KeyBinding hitBoxes;
  hitBoxes.key = "F1";
  hitBoxes.label = "F1";
  hitBoxes.action = "hit boxes (practice)";
  hitBoxes.find = [](Engine& e) { return FindButtonCalling(e, {"ToggleOverlay"}); };
  keys.push_back(hitBoxes);
  // In the menus the gamepad's B goes back, as Escape does (in a fight B is the shield, found
  // first).
  KeyBinding back;
  back.gamepadButton = 1;
  back.find = TopBackButton;
  keys.push_back(back);
  return keys;
}

}  // namespace aloft::desktop
