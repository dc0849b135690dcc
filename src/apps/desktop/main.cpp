/*
 * Program entry: the desktop command line's result becomes the exit code.
 */
#include "apps/desktop/DesktopApp.h"

int main(int argc, char** argv) { return aloft::desktop::RunDesktopCommandLine(argc, argv); }
