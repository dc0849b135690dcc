#pragma once
// Creates the arena background for the selected arena.

#include "platform/core/Component.h"

class Dynamic_BG : public aloft::Component {};
