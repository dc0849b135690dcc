/*
 * Defines the log and singleton reference that the tests share, and registers the components so
 * that scene files can create them and set their fields by name.
 */
#include "engine_test_components.h"

namespace enginetest {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
aloft::Ref<SingletonProbe> SingletonProbe::instance;
}  // namespace enginetest

using enginetest::EarlyProbe;
using enginetest::Probe;
using enginetest::SingletonProbe;
using enginetest::Spawner;

ALOFT_REFLECT(Probe) {
  ALOFT_MEMBER(label);
  ALOFT_MEMBER(other);
  ALOFT_MEMBER(otherProbe);
  ALOFT_MEMBER(calls);
  ALOFT_MEMBER(Ping);
  ALOFT_MEMBER(Add);
}

ALOFT_REFLECT(EarlyProbe) {
  r.base<Probe>();
  // Lower orders run first, ahead of plain Probes.
  r.order(-10);
}

ALOFT_REFLECT(Spawner) {
  r.order(-100);
  ALOFT_MEMBER(prefab);
}

ALOFT_REFLECT(SingletonProbe) {
  ALOFT_MEMBER(value);
  ALOFT_STATIC(instance);
}
