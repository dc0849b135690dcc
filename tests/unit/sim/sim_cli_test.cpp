// The runner's command line: a content error stops start-up with the file, place and problem.
#include <gtest/gtest.h>

#include <vector>

#include "../platform/engine_test_components.h"
#include "apps/sim/SimApp.h"
#include "support/AssetsFixture.h"

namespace {

// Takes the arguments by value because argv holds plain pointers into their characters: the copies
// stay alive and writable until the call returns.
int runSim(std::vector<std::string> args) {
  std::vector<char*> argv;
  static std::string program = "aloft-sim";
  argv.push_back(program.data());
  for (auto& a : args) argv.push_back(a.data());
  return aloft::sim::RunSimCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(SimCommandLine, AContentErrorExitsNonZeroNamingFilePointerAndProblem) {
  aloft::test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["menu"]})");
  // The bad type sits in the first component of the first object, hence the pointer
  // /objects/0/components/0/type in the message.
  fx.write("scenes/menu.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  testing::internal::CaptureStderr();
  int rc = runSim({"--assets", fx.assets().string(), "--data-dir", fx.data().string(), "check"});
  std::string err = testing::internal::GetCapturedStderr();
  // Standard error is collected before this check, so a wrong exit code does not leave the capture
  // open.
  EXPECT_EQ(rc, 2);
  EXPECT_NE(
      err.find("scenes/menu.json: /objects/0/components/0/type: unknown component type 'Nope'"),
      std::string::npos)
      << err;
}

TEST(SimCommandLine, AValidTreeChecksClean) {
  aloft::test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["menu"]})");
  fx.write("scenes/menu.json", R"({"objects": [{"name": "A"}]})");
  testing::internal::CaptureStdout();
  int rc = runSim({"--assets", fx.assets().string(), "--data-dir", fx.data().string(), "check"});
  // Ends the capture and drops the text, since only the exit code matters here.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rc, 0);
}

}  // namespace
