/*
 * Puts a message on the menu's panel, opening it before writing the text, and forwards counter
 * refreshes to UIManager.
 */
#include "economy/MenuShow.h"

#include "menu/MainMenuController.h"
#include "menu/UIManager.h"

void ShowMenuMessage(const std::string& message) {
  MainMenuController* menu = MainMenuController::instance.get();
  if (!menu) return;
  Show(menu->NoInternetWarningPenal, true);
  Write(menu->NoInternetPenalTxtAndWarningText, message);
}

void RefreshWalletCounters() { UIManager::RefreshCounters(); }
