#pragma once
// Animation events of the fight's banners and panels (ready, fight, win, pause).

#include "platform/core/Component.h"

class Animation_Events_Pause_menu : public aloft::Component {};
