#pragma once
// The transition scene's loader: loads its target scene in the background after a short pause.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class Transision : public aloft::Component {
 public:
  aloft::Ref<aloft::Text> m_Text;
  aloft::Ref<aloft::Slider> loadingBar;
  aloft::Ref<aloft::GameObject> LoadingPenal;
  int SceneIndex = 0;

  void start() override;
};
