#pragma once
// The headless runner's command line: `aloft-sim script FILE`, `aloft-sim play`, and the
// content check. Shared by aloft-sim and the tests.

namespace aloft::sim {

int RunSimCommandLine(int argc, char** argv);

}  // namespace aloft::sim
