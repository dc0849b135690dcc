#pragma once
// Ends the first-run tutorial fight and returns to the start scene.

#include "platform/core/Component.h"

class Tutorial : public aloft::Component {};
