#pragma once
// The roster of heroes and the story-mode henchmen.

#include <vector>

#include "menu/Hinchmen_Scripts.h"
#include "menu/character_info_variable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class Character_info : public aloft::Component {
 public:
  std::vector<character_info_variable> CHARACTER_INFO;
  std::vector<Hinchmen_Scripts> HinchMens;
  aloft::Ref<aloft::Text> NAME_CH;

  static aloft::Ref<Character_info> instance;

  void TrailImageOnkrrheh();
};
