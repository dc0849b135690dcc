#pragma once
// Every test fails on a warning or an error the engine logs, unless it says it expects that
// message: declare an ExpectLog before the code that logs it.
//
//   aloft::test::ExpectLog missing("no fighter template 'Heroes/Nobody'");
//   spawner.start();
//
// The expectation holds until it goes out of scope and matches any warning or error whose
// "module: message" text contains it; the test also fails when no such message came by then.
// (A test that installs its own Log sink captures what is logged itself.)

#include <string>

namespace aloft::test {

class ExpectLog {
 public:
  explicit ExpectLog(std::string text);
  ~ExpectLog();
  ExpectLog(const ExpectLog&) = delete;
  ExpectLog& operator=(const ExpectLog&) = delete;

  int count() const { return count_; }
  // True when `logged` ("module: message") is this expectation's; counts it.
  bool take(const std::string& logged);

 private:
  std::string text_;
  int count_ = 0;
};

}  // namespace aloft::test
