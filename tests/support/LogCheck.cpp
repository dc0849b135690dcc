/*
 * Fails a test that logs an undeclared warning or error, or that declares one which never comes. A
 * gtest listener makes Check the log sink while a test runs. Check prints each message, then
 * offers those at warning level or above to the live ExpectLog objects, which stay in one shared
 * list from construction to destruction.
 */
#include "support/LogCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/Log.h"

namespace aloft::test {

namespace {

// Being local to the function, the list is built on first use, whatever the order of static
// initialisation.
std::vector<ExpectLog*>& Active() {
  static std::vector<ExpectLog*> list;
  return list;
}

void Check(Log::Level level, std::string_view module, std::string_view message) {
  static const char* names[] = {"debug", "info", "warning", "error"};
  const char* name = names[static_cast<int>(level)];
  std::fprintf(stderr, "[%s] %.*s: %.*s\n", name, static_cast<int>(module.size()), module.data(),
               static_cast<int>(message.size()), message.data());
  if (level < Log::Level::Warn) return;
  const std::string logged = std::string(module) + ": " + std::string(message);
  for (ExpectLog* e : Active())
    if (e->take(logged)) return;
  ADD_FAILURE() << "unexpected " << name << " logged: " << logged
                << " (declare an aloft::test::ExpectLog if the test means it)";
}

// Puts the check in place for every test and takes it away after.
class LogListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Log::setSink(Check); }
  void OnTestEnd(const ::testing::TestInfo&) override { Log::setSink(nullptr); }
};

const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LogListener);
  return true;
}();

}  // namespace

ExpectLog::ExpectLog(std::string text) : text_(std::move(text)) {
  (void)kInstalled;
  Active().push_back(this);
}

ExpectLog::~ExpectLog() {
  auto& list = Active();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  EXPECT_GT(count_, 0) << "expected a logged warning or error containing \"" << text_
                       << "\", and none came";
}

// Matches by substring, and one expectation may take several messages.
bool ExpectLog::take(const std::string& logged) {
  if (logged.find(text_) == std::string::npos) return false;
  ++count_;
  return true;
}

}  // namespace aloft::test
