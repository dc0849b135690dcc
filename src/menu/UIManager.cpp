#include "menu/UIManager.h"

#include "platform/core/Registrar.h"

aloft::Ref<UIManager> UIManager::instance;

ALOFT_REFLECT(UIManager) { ALOFT_STATIC(instance); }
