#pragma once
// An on-screen fight button (strike, shield, charge, techniques, teleport).

#include "platform/core/Component.h"

class touchControl : public aloft::Component {};
