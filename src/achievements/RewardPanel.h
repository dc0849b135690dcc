#pragma once
// Paying a tier reward and closing the panel through the main menu.

#include <string>

// Puts `amount` into the pending coin ("C") or gem ("G") reward and opens the menu's reward
// panel for it, which credits it when closed. Any other type pays nothing.
void PayThroughRewardPanel(const std::string& type, int amount);
// The menu's back button, which closes the achievements panel; false without one.
bool CallMenuBackButton();
