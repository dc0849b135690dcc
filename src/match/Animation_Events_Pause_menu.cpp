#include "match/Animation_Events_Pause_menu.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Animation_Events_Pause_menu) {}
