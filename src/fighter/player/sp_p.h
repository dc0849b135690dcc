#pragma once
// The fight scene's spawner: creates the player's hero and the opponent from templates.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class sp_p : public aloft::Component {
 public:
  static aloft::Ref<sp_p> instance;
};
