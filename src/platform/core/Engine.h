#pragma once
// The engine: owns the scene's objects, runs the frame, the timed routines and delayed calls,
// loads scenes and templates, and holds the platform services (settings, clock, randomness,
// reachability, input). One engine runs at a time; component code reaches it through
// Engine::current() or its component's engine().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/SequencedList.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace aloft {

class Settings;
class LocalClock;
class RandomSource;
class Network;
class AdsService;
class Input;
class ContentLibrary;
struct TypeInfo;
enum FrameCallback : std::uint8_t;

// A subsystem that takes part in the frame (physics, animation, audio, drawing).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void fixedStep(float stepSeconds) {}               // after the fixed-step callbacks
  virtual void animate(float scaledDt, float unscaledDt) {}  // after routines and delayed calls
  virtual void render() {}                                   // after late updates
  virtual void sceneUnloading() {}                           // before a scene's objects go
  virtual void objectDestroyed(GameObject& object) {}        // before it is freed
};

struct EngineConfig {
  std::filesystem::path assetsDir;  // the content root ("assets")
  std::filesystem::path dataDir;    // the persistent data folder
  std::uint64_t seed = 1;
};

// Progress of a scene loaded in the background.
struct AsyncLoad {
  std::string sceneName;
  int buildIndex = -1;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();
  static Engine& require();

  // --- Services -------------------------------------------------------------------------
  TimeState& time() { return time_; }
  const EngineConfig& config() const { return config_; }
  Settings& settings() { return *settings_; }
  LocalClock& clock() { return *clock_; }
  void setClock(std::unique_ptr<LocalClock> clock);
  RandomSource& random() { return *random_; }
  void setRandom(std::unique_ptr<RandomSource> random);
  Network& network() { return *network_; }
  void setNetwork(std::unique_ptr<Network> network);
  // The advert service: headless engines start with a scripted one, the desktop game sets its
  // own. It hears the frame after the timed calls.
  AdsService& ads() { return *ads_; }
  void setAds(std::unique_ptr<AdsService> ads);
  Input& input() { return *input_; }
  ContentLibrary& content() { return *content_; }
  // The persistent data folder as a path string, without a trailing separator.
  std::string dataPath() const;

  void addSystem(std::unique_ptr<EngineSystem> system);
  template <class T>
  T* system() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // Registers a factory run for every new engine (physics, animation and the like).
  static void registerSystemFactory(std::function<std::unique_ptr<EngineSystem>(Engine&)> make);

  // --- Objects --------------------------------------------------------------------------
  // A new empty object in the current scene (or under `parent`), shown if its parents are.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of `source` (a template or a live object), references inside it remapped.
  GameObject& instantiate(const GameObject& source, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& source, Vec3 position, float rotation,
                          GameObject* parent = nullptr);
  // Marks the object; it goes at the end of the frame (or after `delaySeconds` of game time).
  void destroy(GameObject& object, float delaySeconds = 0);
  void destroy(Component& component);
  void dontDestroyOnLoad(GameObject& object);

  // Lookups among shown objects, in scene order.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  GameObject* find(std::string_view name) const;
  // Any object by name, shown or hidden (tools and scripts only).
  GameObject* findAnyByName(std::string_view name) const;
  template <class T>
  T* findObjectOfType() const {
    for (const auto& e : behaviours_.entries())
      if (e.item && e.item->gameObject().isShown())
        if (auto* t = dynamic_cast<T*>(e.item)) return t;
    for (const auto& e : allObjects_.entries())
      if (e.item && e.item->isShown())
        if (auto* t = e.item->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  std::size_t objectCount() const { return allObjects_.size(); }
  // Components whose per-frame callback of that kind runs this frame (tools and tests).
  std::size_t runningCount(FrameCallback kind) const;

  // --- Scenes ---------------------------------------------------------------------------
  const std::vector<std::string>& buildList() const;
  int buildIndexOf(std::string_view sceneName) const;  // -1 when not in the build list
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const { return buildIndexOf(activeScene_); }
  // Replaces the current scene at the end of this frame.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  std::shared_ptr<AsyncLoad> loadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  // Replaces the current scene now (between frames: start-up, tools, tests).
  void loadSceneNow(std::string_view name);
  bool hasPendingSceneSwitch() const { return !pendingScene_.empty() || asyncLoad_ != nullptr; }

  // --- The frame ------------------------------------------------------------------------
  void runFrame(double unscaledDeltaSeconds);
  void runFrames(int count, double unscaledDeltaSeconds = 1.0 / 60.0);
  // True while the start phase runs (objects created now start right after their creator).
  bool inStartPhase() const { return startDepth_ > 0; }

  // --- Routines and delayed calls (through Component normally) --------------------------
  RoutineId startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineId id);
  std::size_t runningRoutineCount() const;
  void invoke(Component& owner, std::string_view operation, float delaySeconds,
              float repeatSeconds = -1);
  bool isInvoking(const Component& owner, std::string_view operation) const;
  void cancelInvoke(const Component& owner, std::string_view operation);
  // Runs a named operation on a component now, with an optional argument.
  // Returns false (and logs) when it has no such operation or the argument does not fit.
  static bool callOperation(Component& target, std::string_view operation,
                            const Value& argument = Value());

  // --- Internal hooks for GameObject and Component --------------------------------------
  void objectActivationChanged(GameObject& object);
  void componentEnabledChanged(Component& component);
  void componentAdded(Component& component);
  void objectRenamed(GameObject& object, const std::string& oldName);
  void objectRetagged(GameObject& object, const std::string& oldTag);
  void beginWait(WaitState& wait) const;
  void detachRoot(GameObject& object, std::unique_ptr<GameObject>& out);
  void adoptRoot(std::unique_ptr<GameObject> object);

 private:
  struct RoutineEntry;
  struct InvokeEntry;
  struct TimedDestroy {
    Ref<GameObject> object;
    double due;
  };

  // Adds a new tree under `parent` (a root when null), then wakes and shows what is active.
  GameObject& place(std::unique_ptr<GameObject> object, GameObject* parent);
  void attachTree(GameObject& object, GameObject* parent);
  void indexTree(GameObject& object);
  void unindexTree(GameObject& object);
  void refreshShown(GameObject& object, std::vector<Component*>& woken,
                    std::vector<Component*>& hidden);
  void applyActivation(GameObject& root);
  void wakeAndShow(std::vector<Component*>& components);
  void queueStart(Component& component);
  void startOne(Component& component);
  void runStartPhase();
  void runFixedSteps();
  template <class Fn>
  void forEachRunning(FrameCallback kind, Fn&& fn);
  void registerBehaviour(Component& component);
  void refreshRunning(Component& component);
  void runRoutines();
  void runInvokes();
  void processDestroys();
  void destroyNow(GameObject& object);
  // Destroys the trees in order; the roots among them leave the root list in one pass.
  void destroyTrees(const std::vector<Ref<GameObject>>& trees);
  void purgeComponent(Component& component);
  void switchScene(const std::string& name);
  void unloadScene();
  void advanceAsyncLoad();

  EngineConfig config_;
  TimeState time_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<LocalClock> clock_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<AdsService> ads_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<ContentLibrary> content_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  // Every object in the engine, keyed by creation sequence.
  SequencedList<GameObject> allObjects_;
  std::unordered_map<std::string, SequencedList<GameObject>> byTag_;
  std::unordered_map<std::string, SequencedList<GameObject>> byName_;
  // Components with callbacks, by execution order then creation (Component::behaviourKey_).
  SequencedList<Component> behaviours_;
  // Per frame callback (fixed step, frame, late frame): the started, enabled, shown components
  // whose type overrides it, in the same order.
  SequencedList<Component> running_[3];
  std::uint32_t nextBehaviour_ = 1;
  std::vector<Component*> pendingStarts_;
  std::vector<Component*> nestedStarts_;
  int startDepth_ = 0;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<InvokeEntry> invokes_;
  RoutineId nextRoutineId_ = 1;
  std::uint64_t nextSequence_ = 1;
  double fixedAccumulator_ = 0;

  std::string activeScene_;
  std::string pendingScene_;
  std::shared_ptr<AsyncLoad> asyncLoad_;
};

}  // namespace aloft
