#pragma once
// The base of the components that the layout pass moves or sizes (anchors, layout groups,
// fitted text, scroll views). The pass walks every shown object under every canvas each frame;
// while no such part is awake anywhere (a fight's HUD has none) it is skipped altogether.

#include "platform/core/Component.h"

namespace aloft {

class UiLayoutPart : public Component {
 public:
  UiLayoutPart() = default;
  ~UiLayoutPart() override { forget(); }

  void awake() override;
  void onDestroyed() override { forget(); }

  // Whether a layout part is awake in any engine of this process.
  static bool anyAwake();

 private:
  void forget();
  bool counted_ = false;
};

}  // namespace aloft
