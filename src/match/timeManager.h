#pragma once
// Slow motion and time stops during techniques.

#include "platform/core/Component.h"

class timeManager : public aloft::Component {};
