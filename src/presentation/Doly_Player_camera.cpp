#include "presentation/Doly_Player_camera.h"

#include "platform/core/Registrar.h"

ALOFT_REFLECT(Doly_Player_camera) {}
