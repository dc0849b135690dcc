#pragma once
// The enemy's dolly camera used during techniques.

#include "platform/core/Component.h"

class Doly_Enemy_Camera : public aloft::Component {};
