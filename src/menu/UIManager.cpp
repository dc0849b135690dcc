#include "menu/UIManager.h"

#include <string>

#include "platform/core/Registrar.h"
#include "state/GameManager.h"

aloft::Ref<UIManager> UIManager::instance;

void UIManager::RefreshCounters() {
  UIManager* ui = instance.get();
  GameManager* game = GameManager::instance.get();
  if (!ui || !game) return;
  if (ui->Cointext) ui->Cointext->text = std::to_string(game->CoinCount_M);
  if (ui->Gemtext) ui->Gemtext->text = std::to_string(game->GemCount_M);
}

ALOFT_REFLECT(UIManager) {
  ALOFT_MEMBER(Cointext);
  ALOFT_MEMBER(Gemtext);
  ALOFT_STATIC(instance);
}
