#pragma once
// The `aloft` program: the game in a window. It starts at build index 0 and flows through the
// scenes; the fight flags start a fight directly with the chosen heroes, arena, mode and
// difficulty.

namespace aloft::desktop {

int RunDesktopCommandLine(int argc, char** argv);

}  // namespace aloft::desktop
