#pragma once
// The difficulty picker and the status bar counters.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIManager : public aloft::Component {
 public:
  static aloft::Ref<UIManager> instance;
};
