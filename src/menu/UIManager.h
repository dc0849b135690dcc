#pragma once
// The difficulty picker and the status bar counters.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class UIManager : public aloft::Component {
 public:
  aloft::Ref<aloft::Text> Cointext;
  aloft::Ref<aloft::Text> Gemtext;
  static aloft::Ref<UIManager> instance;
  static void RefreshCounters();
};
