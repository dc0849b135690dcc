#pragma once
// The menu's scene loader: records the fighters' names and loads the fight scene in the
// background behind a loading panel.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class scene : public aloft::Component {
 public:
  aloft::Ref<aloft::Text> m_Text;
  aloft::Ref<aloft::Slider> loadingBar;
  aloft::Ref<aloft::GameObject> LoadingPenal;
  int SceneIndex = 0;

  static aloft::Ref<scene> Instance;

  void LoadButton();
  void LoadButtonwithIndex(int SceneIndex_L);

  void start() override;
};
