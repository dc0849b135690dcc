#pragma once
// The player's dolly camera used during techniques.

#include "platform/core/Component.h"

class Doly_Player_camera : public aloft::Component {};
