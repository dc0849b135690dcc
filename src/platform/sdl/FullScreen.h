#pragma once
// Full screen as a borderless window over the whole display. SDL's own desktop full screen asks
// the window manager to resize the window; under an X server without one nothing resizes it,
// yet SDL goes on drawing at the display's size into the old window, which then shows only its
// top-left part. Moving and sizing the window ourselves works with or without a window manager,
// and leaving full screen puts the window back where and as large as it was.

#include <SDL.h>

namespace aloft {

class FullScreen {
 public:
  bool on() const { return on_; }
  void set(SDL_Window* window, bool on);

 private:
  bool on_ = false;
  SDL_Rect windowed_{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720};
};

}  // namespace aloft
