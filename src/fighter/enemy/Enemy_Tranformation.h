#pragma once
// The enemy's transformation.

#include "platform/core/Component.h"

class Enemy_Tranformation : public aloft::Component {
 public:
  bool enemytranformed = false;
};
