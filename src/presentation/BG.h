#pragma once
// A parallax layer of the arena background.

#include "platform/core/Component.h"

class BG : public aloft::Component {};
