/*
 * Passes the process arguments to the runner and returns its exit code.
 */
#include "apps/sim/SimApp.h"

int main(int argc, char** argv) { return aloft::sim::RunSimCommandLine(argc, argv); }
