// Tests fail on what the engine logs as a warning or an error unless they declare it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/LogCheck.h"

namespace {

TEST(LogCheck, AnUndeclaredWarningOrErrorFailsTheTest) {
  // The macro catches the failure that the log call raises and checks its text, so this test
  // itself passes.
  EXPECT_NONFATAL_FAILURE(aloft::Log::warn("probe", "stray"),
                          "unexpected warning logged: probe: stray");
  EXPECT_NONFATAL_FAILURE(aloft::Log::error("probe", "broken"),
                          "unexpected error logged: probe: broken");
  aloft::Log::info("probe", "information is not a fault");
}

TEST(LogCheck, ADeclaredMessageIsAllowedAndMustCome) {
  {
    // Matches on part of the message, for warnings and errors alike.
    aloft::test::ExpectLog twice("no sound named");
    aloft::Log::warn("sound", "no sound named 'a'");
    aloft::Log::error("sound", "no sound named 'b'");
    EXPECT_EQ(twice.count(), 2);
  }
  // The failure is raised when the expectation goes out of scope, so its whole lifetime must lie
  // inside the macro's statement.
  EXPECT_NONFATAL_FAILURE({ aloft::test::ExpectLog never("never logged"); },
                          "expected a logged warning or error containing \"never logged\"");
}

}  // namespace
