#pragma once
// A ground-walking controller for heroes that walk instead of fly.

#include "platform/core/Component.h"

class playerwalk : public aloft::Component {};
