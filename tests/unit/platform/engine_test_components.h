#pragma once
// Small components that record what the engine does to them, for the engine's own tests.

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace enginetest {

std::vector<std::string>& Log();

class Probe : public aloft::Component {
 public:
  std::string label;
  aloft::Ref<aloft::GameObject> other;
  aloft::Ref<Probe> otherProbe;
  int calls = 0;
  void awake() override { Log().push_back("awake " + label); }
  void onShown() override { Log().push_back("shown " + label); }
  void start() override { Log().push_back("start " + label); }
  void update() override {
    if (logUpdates) Log().push_back("update " + label);
  }
  void onHidden() override { Log().push_back("hidden " + label); }
  void onDestroyed() override { Log().push_back("destroyed " + label); }
  void Ping() {
    ++calls;
    Log().push_back("ping " + label);
  }
  void Add(int n) { calls += n; }
  bool logUpdates = false;
};

// Runs before Probe in every phase.
class EarlyProbe : public Probe {};

// Creates a child object from a template when it starts.
class Spawner : public aloft::Component {
 public:
  aloft::Ref<aloft::GameObject> prefab;
  void start() override {
    Log().push_back("start spawner");
    if (prefab) engine().instantiate(*prefab);
  }
};

// Keeps the first of its kind, as the game's singletons do.
class SingletonProbe : public aloft::Component {
 public:
  static aloft::Ref<SingletonProbe> instance;
  int value = 0;
  void awake() override {
    if (instance && instance.get() != this) {
      engine().destroy(gameObject());
      return;
    }
    instance = this;
    engine().dontDestroyOnLoad(gameObject());
  }
};

}  // namespace enginetest
