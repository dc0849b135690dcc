/*
 * Passes a claimed reward to the menu's reward panel and forwards the back action to the menu. The
 * amount travels through a field of the game manager, while the menu is told only the type.
 */
#include "achievements/RewardPanel.h"

#include "menu/MainMenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "state/GameManager.h"

namespace {

MainMenuController* Menu() {
  // The instance is tried first; the search covers a menu that has not set it, and without an
  // engine the result is null.
  if (MainMenuController* menu = MainMenuController::instance.get()) return menu;
  aloft::Engine* engine = aloft::Engine::current();
  return engine ? engine->findObjectOfType<MainMenuController>() : nullptr;
}

// The menu's operations are reached by name, as its buttons reach them.
bool CallMenu(const char* operation, const aloft::Value& argument = {}) {
  MainMenuController* menu = Menu();
  if (!menu) return false;
  const aloft::OperationInfo* op = menu->typeInfo().findOperation(operation);
  if (!op) {
    aloft::Log::info("achievements", std::string("the menu has no operation ") + operation);
    return false;
  }
  // True tells the caller that the operation was called, not what it achieved.
  op->invoke(*menu, argument);
  return true;
}

}  // namespace

void PayThroughRewardPanel(const std::string& type, int amount) {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  // The amount must be in place before the menu calls below. An unknown type returns early, so the
  // panel does not open.
  if (type == "C")
    game->LocalCoinReward = amount;
  else if (type == "G")
    game->LocalGemReward = amount;
  else
    return;
  // The claim pays through the menu's reward panel, which offers to triple it.
  if (MainMenuController* menu = Menu()) {
    menu->DoubleAnyReward_Checking_Coin_or_gems(type);
    menu->DoubleAnyRewardPenal_ON();
  }
}

// False means there is no menu or it has no such operation, and the callers then hide the panel
// themselves.
bool CallMenuBackButton() { return CallMenu("UniversalBackBuuton_NewMathode"); }
