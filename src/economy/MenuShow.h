#pragma once
// Small helpers the economy's menu code shares: showing an object through a reference that may
// be empty, writing a text, and the menu's message panel.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

inline void Show(const aloft::Ref<aloft::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

inline void Write(const aloft::Ref<aloft::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

inline void Enable(const aloft::Ref<aloft::Button>& button, bool on) {
  if (button) button->interactable = on;
}

// The menu's message panel with `message` (nothing without a menu).
void ShowMenuMessage(const std::string& message);
// Rewrites the status bar counters from the wallet.
void RefreshWalletCounters();
