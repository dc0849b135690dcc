#pragma once
// The settings panel: sound volume, full screen and the key labels on the fight's buttons,
// kept in the stored settings ("volume" 0 to 1, "fullscreen" and "showKeyLabels" 0 or 1) so
// the desktop picks them up at once and at the next start.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class MenuSettings : public aloft::Component {
 public:
  aloft::Ref<aloft::Text> volumeText;
  aloft::Ref<aloft::Text> fullScreenText;
  aloft::Ref<aloft::Text> keyLabelsText;

  void VolumeUp();
  void VolumeDown();
  void ToggleFullScreen();
  void ToggleKeyLabels();
  // Writes the stored values into the panel's texts.
  void Refresh();

  void onShown() override;

  static float StoredVolume(aloft::Engine& engine);

 private:
  void setVolume(float v);
};
