#pragma once
// Whether the internet can be reached. Headless runs script it; the desktop game asks the OS.

namespace aloft {

class Network {
 public:
  virtual ~Network() = default;
  virtual bool reachable() const { return reachable_; }
  void setReachable(bool yes) { reachable_ = yes; }

 private:
  bool reachable_ = true;
};

}  // namespace aloft
