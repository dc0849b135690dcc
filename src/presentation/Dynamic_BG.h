#pragma once
// Creates the arena background for the selected arena: the template named by the arena's
// entry of Bg_Name_for_Spwaner, placed at shengPos with no rotation.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Dynamic_BG : public aloft::Component {
 public:
  Dynamic_BG();

  // Resource path of each arena's background, by arena index (the game's ten by default).
  std::vector<std::string> Bg_Name_for_Spwaner;
  aloft::Ref<aloft::GameObject> shengPos;
  aloft::Ref<aloft::GameObject> bg;  // the template loaded for this fight

  void start() override;
};
