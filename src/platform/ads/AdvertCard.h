#pragma once
// The full-screen card of the desktop's advert stand-in: a title, a countdown and two buttons.
// The service drives it; the buttons call Close and Skip.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace aloft {

class AdvertCard : public Component {
 public:
  Ref<Text> title;
  Ref<Text> countdown;
  Ref<Button> closeButton;
  Ref<GameObject> skipButton;

  void Close();
  void Skip();
};

}  // namespace aloft
