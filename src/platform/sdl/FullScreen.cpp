/*
 * Switches a window between its normal frame and a borderless one covering its display, keeping
 * the old rectangle for the way back.
 */
#include "platform/sdl/FullScreen.h"

namespace aloft {

void FullScreen::set(SDL_Window* window, bool on) {
  // A repeated "on" must stop here, or it would save the full-screen rectangle over the windowed
  // one.
  if (!window || on == on_) return;
#ifdef __EMSCRIPTEN__
  // The page's full screen is the browser's.
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#else
  if (on) {
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_Rect display{};
    // Leaves before `on_` changes, so a later call can try again.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowResizable(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_SetWindowSize(window, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
  }
#endif
  on_ = on;
}

}  // namespace aloft
