/*
 * Owns the object trees and drives their components through waking, starting, per-frame callbacks
 * and destruction, in the order set by runFrame. A new object is indexed first, then shown and
 * woken, and its components are queued for the start phase. The per-frame lists hold components
 * that are started, enabled and on a shown object, so refreshRunning has to follow a change to any
 * of these three. destroy and loadScene only record a request, which is carried out at the end of
 * the frame, while loadSceneNow acts inside the call.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/ads/ScriptedAdsService.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ObjectCopier.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "platform/services/Network.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"

namespace aloft {

namespace {
// Set when an engine is constructed, runs a frame or is torn down, so with several engines the one
// at work is the one require() returns.
Engine* g_current = nullptr;
// Frame times are summed in floating point and can land just short of a due time. With this slack
// a wait of 0.5 s counts as over at 0.4999995 s.
constexpr double kTimeEpsilon = 1e-6;
// Quarter steps keep the progress numbers whole: 0, 25, 50, 75 %, then 0.9 (ready).
constexpr float kAsyncProgressPerFrame = 0.25f;

std::vector<std::function<std::unique_ptr<EngineSystem>(Engine&)>>& systemFactories() {
  // A local static is built on first use, so a factory can be registered from another file's
  // static initialiser, whatever order those run in.
  static std::vector<std::function<std::unique_ptr<EngineSystem>(Engine&)>> factories;
  return factories;
}

// Lower execution order first, then the older object. Two components of one object with equal
// order compare as equal, and the stable sort then leaves them in the order they were listed.
bool runsBefore(const Component* a, const Component* b) {
  int oa = a->typeInfo().executionOrder, ob = b->typeInfo().executionOrder;
  if (oa != ob) return oa < ob;
  return a->gameObject().sequence() != b->gameObject().sequence()
             ? a->gameObject().sequence() < b->gameObject().sequence()
             : false;
}

void sortForPhase(std::vector<Component*>& list) {
  std::stable_sort(list.begin(), list.end(), runsBefore);
}

// Parents come before their children, and destroyNow relies on this list for the order of its
// callbacks.
void collectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (const auto& c : root.children()) collectTree(*c, out);
}

template <class T>
void eraseValue(std::vector<T>& v, const T& value) {
  v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// The per-frame lists, by FrameCallback bit.
constexpr FrameCallback kFrameCallbacks[3] = {kFixedUpdateCallback, kUpdateCallback,
                                              kLateUpdateCallback};

int listOf(FrameCallback kind) {
  for (int i = 0; i < 3; ++i)
    if (kFrameCallbacks[i] == kind) return i;
  return 0;
}

// Execution order first (the sign bit flipped so negative orders sort first), then the order
// the components joined the engine.
std::uint64_t behaviourKey(int executionOrder, std::uint32_t joined) {
  // Order -1 becomes 0x7FFFFFFF in the upper half and order 0 becomes 0x80000000, so -1 sorts
  // first. The join number in the lower half decides only between equal orders.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(executionOrder) ^ 0x80000000u)
             << 32 |
         joined;
}
}  // namespace

// The coroutine frame is freed by hand through the handle, and an empty handle marks an entry that
// is finished and can be removed.
struct Engine::RoutineEntry {
  RoutineId id = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  std::weak_ptr<char> ownerToken;
  // While this is set the coroutine is on the call stack and its frame must not be destroyed.
  // Whoever resumed it frees it afterwards if it was stopped meanwhile.
  bool running = false;
  bool stopped = false;
};

struct Engine::InvokeEntry {
  Ref<Component> target;
  std::string name;
  double due = 0;
  // Seconds between repeats; zero or less means the call runs once.
  double repeat = -1;
  std::uint64_t beganFrame = 0;
  bool cancelled = false;
};

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  g_current = this;
  settings_ = std::make_unique<Settings>(
      config_.dataDir.empty() ? std::filesystem::path() : config_.dataDir / "settings.json");
  if (!settings_->loadProblem().empty()) Log::warn("settings", settings_->loadProblem());
  clock_ = std::make_unique<SystemClock>();
  random_ = std::make_unique<RandomSource>(config_.seed);
  network_ = std::make_unique<Network>();
  ads_ = std::make_unique<ScriptedAdsService>();
  input_ = std::make_unique<Input>();
  content_ = std::make_unique<ContentLibrary>(config_.assetsDir);
  // Systems come last because their factories receive this engine and may reach for the services
  // created above.
  for (auto& make : systemFactories()) addSystem(make(*this));
}

// Objects go first, while the systems that destroyNow notifies still exist. Remaining coroutine
// frames are freed next, and the systems last.
Engine::~Engine() {
  g_current = this;
  for (auto& s : systems_) s->sceneUnloading();
  // Last first; what their callbacks create goes too.
  while (!roots_.empty()) {
    std::vector<GameObject*> all;
    for (auto& r : roots_) {
      // The raw pointers in the list now own the trees. This flag tells destroyNow to take
      // ownership back from the pointer instead of searching the root list.
      r->leftRoots_ = true;
      all.push_back(r.release());
    }
    roots_.clear();
    for (auto it = all.rbegin(); it != all.rend(); ++it) destroyNow(**it);
  }
  for (auto& r : routines_)
    if (r->handle) r->handle.destroy();
  routines_.clear();
  systems_.clear();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

Engine& Engine::require() {
  if (!g_current) {
    std::fprintf(stderr, "aloft: no engine is running (create an Engine first)\n");
    std::abort();
  }
  return *g_current;
}

void Engine::setClock(std::unique_ptr<LocalClock> clock) { clock_ = std::move(clock); }
void Engine::setRandom(std::unique_ptr<RandomSource> random) { random_ = std::move(random); }
void Engine::setNetwork(std::unique_ptr<Network> network) { network_ = std::move(network); }
void Engine::setAds(std::unique_ptr<AdsService> ads) {
  // A null service is ignored and the present one stays, since runFrame calls it without a check.
  if (ads) ads_ = std::move(ads);
}

std::string Engine::dataPath() const {
  // Trailing slashes are dropped but a lone root slash is kept: "data//" becomes "data", and "/"
  // stays "/".
  std::string p = config_.dataDir.string();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

void Engine::addSystem(std::unique_ptr<EngineSystem> system) {
  if (system) systems_.push_back(std::move(system));
}

void Engine::registerSystemFactory(std::function<std::unique_ptr<EngineSystem>(Engine&)> make) {
  systemFactories().push_back(std::move(make));
}

// --- Objects --------------------------------------------------------------------------------

void Engine::indexTree(GameObject& object) {
  object.engine_ = this;
  // Numbers are given out parent first and never reused here. They keep the tag and name lists in
  // creation order, and the same number is needed later to erase the object from them.
  object.sequence_ = nextSequence_++;
  allObjects_.insert(object.sequence_, &object);
  byTag_[object.tag_].insert(object.sequence_, &object);
  byName_[object.name_].insert(object.sequence_, &object);
  for (auto& c : object.components_) {
    c->sequence_ = object.sequence_;
    registerBehaviour(*c);
  }
  for (auto& ch : object.children_) indexTree(*ch);
}

void Engine::registerBehaviour(Component& c) {
  // A nonzero key means the component is registered already, so a second call changes nothing.
  if (!c.typeInfo().receivesCallbacks || c.behaviourKey_) return;
  c.behaviourKey_ = behaviourKey(c.typeInfo().executionOrder, nextBehaviour_++);
  behaviours_.insert(c.behaviourKey_, &c);
  refreshRunning(c);
}

// Puts a component in, or takes it out of, the per-frame lists of the callbacks its type has,
// as it starts, shows, hides, turns on or off, or goes.
void Engine::refreshRunning(Component& c) {
  if (!c.behaviourKey_) return;
  // All three conditions must hold for a component to receive per-frame callbacks. Otherwise the
  // wanted set is empty and it leaves each list it is in.
  const bool runs = c.started_ && c.enabled_ && c.object_->shown_;
  const std::uint8_t wanted = runs ? c.typeInfo().frameCallbacks : 0;
  if (wanted == c.runningIn_) return;
  for (int i = 0; i < 3; ++i) {
    // runningIn_ mirrors the lists the component is in, so only the differences are applied: going
    // from update alone to update and lateUpdate makes a single insert.
    const std::uint8_t bit = kFrameCallbacks[i];
    if ((wanted & bit) && !(c.runningIn_ & bit))
      running_[i].insert(c.behaviourKey_, &c);
    else if (!(wanted & bit) && (c.runningIn_ & bit))
      running_[i].erase(c.behaviourKey_, &c);
  }
  c.runningIn_ = wanted;
}

std::size_t Engine::runningCount(FrameCallback kind) const { return running_[listOf(kind)].size(); }

void Engine::unindexTree(GameObject& object) {
  for (auto& ch : object.children_) unindexTree(*ch);
  allObjects_.erase(object.sequence_, &object);
  // A key whose last object goes is removed too, so the index does not grow with names that are no
  // longer used.
  auto dropFrom = [&](auto& index, const std::string& key) {
    auto it = index.find(key);
    if (it == index.end()) return;
    it->second.erase(object.sequence_, &object);
    if (it->second.empty()) index.erase(it);
  };
  dropFrom(byTag_, object.tag_);
  dropFrom(byName_, object.name_);
}

void Engine::attachTree(GameObject& object, GameObject* parent) {
  object.parent_ = parent;
  indexTree(object);
}

void Engine::refreshShown(GameObject& object, std::vector<Component*>& woken,
                          std::vector<Component*>& hidden) {
  bool parentShown = object.parent_ ? object.parent_->shown_ : true;
  // An object is shown when it is active itself and its parent is shown; a root needs only its own
  // flag. Templates are never shown.
  bool nowShown = object.active_ && parentShown && !object.isTemplate();
  if (nowShown != object.shown_) {
    object.shown_ = nowShown;
    for (auto& c : object.components_) {
      (nowShown ? woken : hidden).push_back(c.get());
      // The per-frame lists are corrected before any callback runs, so a component being hidden is
      // already out of them when its onHidden is called.
      refreshRunning(*c);
    }
  } else if (!nowShown) {
    return;  // stays hidden, and so does everything below it
  }
  // A shown object whose state did not change is still searched, because an object below it may
  // differ.
  for (auto& ch : object.children_) refreshShown(*ch, woken, hidden);
}

// Takes each component through awake once in its life, then onShown, then the start queue. A
// disabled component on a shown object is woken too, but gets no onShown and no start until it is
// enabled. The state is tested again at each stage because any callback can hide the object or
// turn the component off.
void Engine::wakeAndShow(std::vector<Component*>& list) {
  sortForPhase(list);
  for (Component* c : list) {
    if (!c->object_->shown_) continue;  // hidden again by an earlier wake
    if (!c->awoken_) {
      c->awoken_ = true;
      c->awake();
      if (!c->object_->shown_) continue;
    }
    if (c->enabled_ && !c->shownCalled_) {
      c->shownCalled_ = true;
      c->onShown();
    }
    if (c->enabled_ && !c->started_ && !c->startQueued_ && c->typeInfo().receivesCallbacks)
      queueStart(*c);
  }
}

// The new state of the whole tree is settled before the first callback, so callbacks see
// consistent flags. shownCalled_ pairs each onHidden with an earlier onShown and is cleared first,
// so a nested change cannot call onHidden twice.
void Engine::applyActivation(GameObject& root) {
  std::vector<Component*> woken, hidden;
  refreshShown(root, woken, hidden);
  for (Component* c : hidden)
    if (c->shownCalled_) {
      c->shownCalled_ = false;
      c->onHidden();
    }
  wakeAndShow(woken);
}

void Engine::objectActivationChanged(GameObject& object) { applyActivation(object); }

// On a hidden object only the flag matters for now; onShown follows when the object is shown.
void Engine::componentEnabledChanged(Component& c) {
  refreshRunning(c);
  if (!c.object_->shown_) return;
  if (c.enabled_) {
    std::vector<Component*> one{&c};
    wakeAndShow(one);
  } else if (c.shownCalled_) {
    c.shownCalled_ = false;
    c.onHidden();
  }
}

// For a component added to an object that is already indexed. It takes the object's sequence
// number, and on a shown object it wakes before this call returns.
void Engine::componentAdded(Component& c) {
  c.sequence_ = c.object_->sequence_;
  registerBehaviour(c);
  if (c.object_->shown_) {
    std::vector<Component*> one{&c};
    wakeAndShow(one);
  }
}

namespace {
// Moves an object from one key's list to another's, keeping each list in creation order.
void rekey(std::unordered_map<std::string, SequencedList<GameObject>>& index, GameObject& object,
           const std::string& oldKey, const std::string& newKey) {
  auto it = index.find(oldKey);
  if (it != index.end()) {
    it->second.erase(object.sequence(), &object);
    if (it->second.empty()) index.erase(it);
  }
  index[newKey].insert(object.sequence(), &object);
}
}  // namespace

void Engine::objectRenamed(GameObject& object, const std::string& oldName) {
  rekey(byName_, object, oldName, object.name_);
}

void Engine::objectRetagged(GameObject& object, const std::string& oldTag) {
  rekey(byTag_, object, oldTag, object.tag_);
}

// Leaves `out` untouched when the object is not a root.
void Engine::detachRoot(GameObject& object, std::unique_ptr<GameObject>& out) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &object; });
  if (it == roots_.end()) return;
  out = std::move(*it);
  roots_.erase(it);
}

void Engine::adoptRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

GameObject& Engine::place(std::unique_ptr<GameObject> object, GameObject* parent) {
  // The object lives on the heap, so this reference stays valid when its owning pointer moves into
  // a list.
  GameObject& ref = *object;
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  // Indexing comes before activation, so an awake in the new tree can already find its objects by
  // name or tag.
  attachTree(ref, parent);
  applyActivation(ref);
  return ref;
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  return place(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject& Engine::instantiate(const GameObject& source, GameObject* parent) {
  return place(ObjectCopier::copyTree(source), parent);
}

GameObject& Engine::instantiate(const GameObject& source, Vec3 position, float rotation,
                                GameObject* parent) {
  std::unique_ptr<GameObject> copy = ObjectCopier::copyTree(source);
  GameObject& ref = *copy;
  if (parent) {
    parent->children_.push_back(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  attachTree(ref, parent);
  // The pose is set after the parent is known and before activation, so awake and onShown see the
  // object in its final place.
  ref.transform().setPosition(position);
  ref.transform().setRotation(rotation);
  applyActivation(ref);
  return ref;
}

void Engine::destroy(GameObject& object, float delaySeconds) {
  // Templates and objects of another engine, or of none, are left alone.
  if (object.isTemplate() || object.engine_ != this) return;
  if (delaySeconds > 0) {
    timedDestroys_.push_back({&object, time_.time + delaySeconds});
    return;
  }
  if (object.destroyMarked_) return;
  // The whole tree is marked at once but only its top is queued. A later destroy of a child then
  // does nothing, as the child goes with its parent.
  auto mark = [](auto& self, GameObject& o) -> void {
    o.destroyMarked_ = true;
    for (const auto& c : o.children_) self(self, *c);
  };
  mark(mark, object);
  destroyQueue_.push_back(&object);
}

void Engine::destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) return;  // an object keeps its transform
  if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), &component) ==
      componentDestroyQueue_.end())
    componentDestroyQueue_.push_back(&component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  // The flag goes on the root because unloadScene looks only at roots, so keeping one object keeps
  // the whole tree it belongs to.
  GameObject* top = &object;
  while (top->parent_) top = top->parent_;
  top->persistent_ = true;
}

// Hidden objects are passed over, and among the shown ones the list order decides which is
// returned.
GameObject* Engine::findWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  for (const auto& e : it->second.entries())
    if (e.item && e.item->shown_) return e.item;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return out;
  for (const auto& e : it->second.entries())
    if (e.item && e.item->shown_) out.push_back(e.item);
  return out;
}

GameObject* Engine::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (const auto& e : it->second.entries())
    if (e.item && e.item->shown_) return e.item;
  return nullptr;
}

// A shown object wins over an older hidden one; hidden objects are considered only when none is
// shown.
GameObject* Engine::findAnyByName(std::string_view name) const {
  if (GameObject* shown = find(name)) return shown;
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (const auto& e : it->second.entries())
    if (e.item) return e.item;
  return nullptr;
}

// --- Destruction ----------------------------------------------------------------------------

void Engine::purgeComponent(Component& c) {
  if (c.behaviourKey_) {
    c.started_ = false;  // out of the per-frame lists for good
    refreshRunning(c);
    behaviours_.erase(c.behaviourKey_, &c);
    c.behaviourKey_ = 0;
  }
  if (c.startQueued_) {
    eraseValue(pendingStarts_, &c);
    eraseValue(nestedStarts_, &c);
  }
  // Most components never use timers, and this flag spares them the search through both lists.
  if (!c.hasTimers_) return;
  for (auto& r : routines_)
    if (r && r->owner == &c) r->stopped = true;
  for (auto& inv : invokes_)
    if (inv.target.get() == &c) inv.cancelled = true;
}

void Engine::destroyTrees(const std::vector<Ref<GameObject>>& trees) {
  // The roots among them leave the root list in one pass, keeping the others' order; each is
  // then freed by its own destroyNow, in the given order.
  bool any = false;
  for (const auto& ref : trees)
    if (GameObject* o = ref.get(); o && !o->parent_ && !o->leftRoots_) {
      o->leftRoots_ = true;
      any = true;
    }
  if (any) {
    for (auto& r : roots_)
      if (r->leftRoots_) static_cast<void>(r.release());
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& r) { return !r; });
  }
  // The references go null when an object dies, so a tree already freed by an earlier one's
  // callbacks is skipped.
  for (const auto& ref : trees)
    if (GameObject* o = ref.get()) destroyNow(*o);
}

// The whole tree gets onHidden, then the whole tree gets onDestroyed, and nothing is freed until
// both are done. A callback can therefore still reach its parent, children and neighbours. Only
// components that were shown or woken get the matching call.
void Engine::destroyNow(GameObject& object) {
  std::vector<GameObject*> tree;
  collectTree(object, tree);
  for (GameObject* o : tree) o->destroyMarked_ = true;
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (c->shownCalled_) {
        c->shownCalled_ = false;
        c->onHidden();
      }
  for (GameObject* o : tree)
    for (auto& c : o->components_)
      if (c->awoken_) c->onDestroyed();
  for (GameObject* o : tree) {
    for (auto& s : systems_) s->objectDestroyed(*o);
    for (auto& c : o->components_) purgeComponent(*c);
  }
  // Routines end with their object: free their frames before the object goes.
  bool timers = false;
  for (GameObject* o : tree)
    for (auto& c : o->components_) timers = timers || c->hasTimers_;
  // A routine that destroys its own object is running at this point. Its frame is left alone here
  // and freed once the resume returns.
  if (timers)
    for (auto& r : routines_)
      if (r && r->stopped && !r->running && r->handle) {
        r->handle.destroy();
        r->handle = {};
      }
  unindexTree(object);
  std::unique_ptr<GameObject> owned;
  if (object.leftRoots_) {
    owned.reset(&object);  // a teardown took it out of the root list
  } else if (object.parent_) {
    auto& list = object.parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else {
    detachRoot(object, owned);
  }
  owned.reset();
}

void Engine::processDestroys() {
  // A delayed destroy that has come due joins the same queue as the immediate ones. The entry is
  // dropped once its object is gone or marked, whichever call marked it.
  for (auto& t : timedDestroys_)
    if (t.object && time_.time + kTimeEpsilon >= t.due) destroy(*t.object);
  std::erase_if(timedDestroys_,
                [&](const TimedDestroy& t) { return !t.object || t.object->isMarkedForDestroy(); });

  // Taken from the back one at a time, so a component queued by one of these callbacks is handled
  // in the same loop.
  while (!componentDestroyQueue_.empty()) {
    Component* c = componentDestroyQueue_.back();
    componentDestroyQueue_.pop_back();
    GameObject& owner = *c->object_;
    if (c->shownCalled_) {
      c->shownCalled_ = false;
      c->onHidden();
    }
    if (c->awoken_) c->onDestroyed();
    purgeComponent(*c);
    auto& list = owner.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }),
               list.end());
  }

  // Callbacks may queue more objects. Each round moves the queue into a batch of its own and the
  // loop runs until no more are added.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<GameObject>> batch;
    for (GameObject* o : destroyQueue_) batch.emplace_back(o);
    destroyQueue_.clear();
    destroyTrees(batch);
  }

  // Finished entries are removed only here, outside runRoutines, which walks the list by index.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) {
    if (r->stopped && !r->running && r->handle) {
      r->handle.destroy();
      r->handle = {};
    }
    return !r->handle;
  });
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// --- Routines and delayed calls -------------------------------------------------------------

void Engine::beginWait(WaitState& wait) const {
  wait.beganFrame = time_.frameCount;
  wait.beganAt = wait.kind == WaitState::Kind::Real ? time_.unscaledTime : time_.time;
}

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  owner.hasTimers_ = true;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->handle = h;
  entry->owner = &owner;
  entry->ownerToken = owner.lifetimeToken();
  RoutineId id = entry->id;
  // The list holds pointers, so this one stays valid even if the first run starts more routines
  // and the list grows.
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  // Runs at once up to its first wait.
  raw->running = true;
  h.resume();
  raw->running = false;
  // The routine may have ended without waiting, or been stopped during this first run. The id is
  // returned in both cases.
  if (h.done() || raw->stopped) {
    h.destroy();
    raw->handle = {};
  }
  return id;
}

// Only sets the mark, which makes it possible for a routine to stop itself. The frame is freed
// later, by the code that resumed it or by processDestroys.
void Engine::stopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id) r->stopped = true;
}

std::size_t Engine::runningRoutineCount() const {
  std::size_t n = 0;
  for (const auto& r : routines_)
    if (r->handle && !r->stopped) ++n;
  return n;
}

void Engine::runRoutines() {
  // Routines started during this pass have already run to their first wait, so the count is fixed
  // beforehand and they are next looked at in the following frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry* r = routines_[i].get();
    if (!r->handle || r->stopped) continue;
    if (r->ownerToken.expired()) {
      r->stopped = true;
      continue;
    }
    WaitState& w = r->handle.promise().wait;
    // A wait never ends in the frame it began, even one of zero length, so a routine looping on
    // zero waits advances once per frame.
    if (time_.frameCount <= w.beganFrame) continue;
    bool due = false;
    switch (w.kind) {
      case WaitState::Kind::None:
      case WaitState::Kind::Frame:
        due = true;
        break;
      case WaitState::Kind::Scaled:
        due = time_.time - w.beganAt + kTimeEpsilon >= w.length;
        break;
      case WaitState::Kind::Real:
        due = time_.unscaledTime - w.beganAt + kTimeEpsilon >= w.length;
        break;
      case WaitState::Kind::Until:
        due = !w.until || w.until();
        break;
    }
    if (!due) continue;
    r->running = true;
    r->handle.resume();
    r->running = false;
    if (r->handle.done() || r->stopped) {
      r->handle.destroy();
      r->handle = {};
    }
  }
}

void Engine::invoke(Component& owner, std::string_view operation, float delaySeconds,
                    float repeatSeconds) {
  owner.hasTimers_ = true;
  InvokeEntry e;
  e.target = &owner;
  e.name = std::string(operation);
  // A negative delay counts as zero, and even then the call runs in the next frame at the
  // earliest, because runInvokes skips entries made in the current one.
  e.due = time_.time + std::max(0.0f, delaySeconds);
  e.repeat = repeatSeconds;
  e.beganFrame = time_.frameCount;
  invokes_.push_back(std::move(e));
}

bool Engine::isInvoking(const Component& owner, std::string_view operation) const {
  for (const auto& e : invokes_)
    if (!e.cancelled && e.target.get() == &owner && (operation.empty() || e.name == operation))
      return true;
  return false;
}

// Entries are only marked, so an operation can cancel calls while runInvokes is walking the list.
void Engine::cancelInvoke(const Component& owner, std::string_view operation) {
  for (auto& e : invokes_)
    if (e.target.get() == &owner && (operation.empty() || e.name == operation)) e.cancelled = true;
}

void Engine::runInvokes() {
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled) continue;
    Component* target = invokes_[i].target.get();
    if (!target) {
      invokes_[i].cancelled = true;
      continue;
    }
    if (time_.frameCount <= invokes_[i].beganFrame || time_.time + kTimeEpsilon < invokes_[i].due)
      continue;
    // The name is copied because the call below may grow the list and move its entries.
    std::string name = invokes_[i].name;
    if (invokes_[i].repeat > 0) {
      // The next time is counted from the due time, not from now, so lateness does not add up: due
      // at 1.0 with a repeat of 0.5 and run at 1.2, it is next due at 1.5. Recording the frame
      // limits it to one call per frame.
      invokes_[i].due += invokes_[i].repeat;
      invokes_[i].beganFrame = time_.frameCount;
    } else {
      // Cancelled before the call, so within the operation isInvoking no longer counts this entry,
      // and the operation can schedule itself again.
      invokes_[i].cancelled = true;
    }
    callOperation(*target, name);  // may add invokes: no references into the list past here
  }
}

// An unknown operation or an argument of the wrong kind is logged and gives false; the component
// is not called.
bool Engine::callOperation(Component& target, std::string_view operation, const Value& argument) {
  const OperationInfo* op = target.typeInfo().findOperation(operation);
  if (!op) {
    Log::warn("engine",
              target.typeInfo().name + " has no operation '" + std::string(operation) + "'");
    return false;
  }
  if (!op->accepts(argument)) {
    Log::warn("engine", target.typeInfo().name + "." + op->name + " takes " + ArgKindName(op->arg) +
                            ", not " + argument.kindName());
    return false;
  }
  op->invoke(target, argument);
  return true;
}

// --- Scenes ---------------------------------------------------------------------------------

const std::vector<std::string>& Engine::buildList() const { return content_->buildList(); }

int Engine::buildIndexOf(std::string_view sceneName) const {
  const auto& list = content_->buildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == sceneName) return static_cast<int>(i);
  return -1;
}

// Only notes the name; the switch happens at the end of a frame. The last valid request before
// then wins, and an unknown name leaves an earlier request in place.
void Engine::loadScene(std::string_view name) {
  if (buildIndexOf(name) < 0) {
    Log::warn("scenes", "no scene named '" + std::string(name) + "' in the build list");
    return;
  }
  pendingScene_ = std::string(name);
}

void Engine::loadScene(int buildIndex) {
  const auto& list = buildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::warn("scenes", "no scene with build index " + std::to_string(buildIndex));
    return;
  }
  pendingScene_ = list[buildIndex];
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(int buildIndex) {
  const auto& list = buildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::warn("scenes", "no scene with build index " + std::to_string(buildIndex));
    return nullptr;
  }
  // A new load replaces one in progress, and the handle returned for the earlier one stops
  // advancing.
  asyncLoad_ = std::make_shared<AsyncLoad>();
  asyncLoad_->sceneName = list[buildIndex];
  asyncLoad_->buildIndex = buildIndex;
  return asyncLoad_;
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(std::string_view name) {
  int index = buildIndexOf(name);
  if (index < 0) {
    Log::warn("scenes", "no scene named '" + std::string(name) + "' in the build list");
    return nullptr;
  }
  return loadSceneAsync(index);
}

// Switches before returning, and does not check the build list as loadScene does.
void Engine::loadSceneNow(std::string_view name) { switchScene(std::string(name)); }

void Engine::unloadScene() {
  // Systems are told while the scene's objects still exist.
  for (auto& s : systems_) s->sceneUnloading();
  std::vector<Ref<GameObject>> doomed;
  for (auto& r : roots_)
    if (!r->persistent_) doomed.emplace_back(r.get());
  destroyTrees(doomed);
  // The queue holds raw pointers, some of which may name objects that were just freed.
  destroyQueue_.clear();
}

void Engine::switchScene(const std::string& name) {
  // Build the templates first: a content error leaves the current scene in place.
  const auto& templates = content_->scene(name);
  unloadScene();
  asyncLoad_.reset();
  pendingScene_.clear();
  activeScene_ = name;
  // The scene's top-level objects are copied as one, so references between them hold.
  std::vector<const GameObject*> sources;
  for (const auto& t : templates) sources.push_back(t.get());
  std::vector<GameObject*> added;
  // All the copies are indexed before any is shown, so the first awake can already reach the last
  // object of the scene.
  for (auto& copy : ObjectCopier::copyForest(sources)) {
    added.push_back(copy.get());
    roots_.push_back(std::move(copy));
    attachTree(*added.back(), nullptr);
  }
  // Every wake of the scene runs before any start, in execution order.
  std::vector<Component*> woken, hidden;
  for (GameObject* o : added) refreshShown(*o, woken, hidden);
  wakeAndShow(woken);
}

void Engine::advanceAsyncLoad() {
  if (!pendingScene_.empty()) {
    // Copied because switchScene clears the pending name while still using its argument. A pending
    // direct load takes precedence over an asynchronous one.
    std::string name = pendingScene_;
    if (asyncLoad_) asyncLoad_->isDone = true;
    switchScene(name);
    return;
  }
  if (!asyncLoad_) return;
  // This second owner keeps the handle and its scene name alive while switchScene drops the
  // engine's own pointer.
  auto op = asyncLoad_;
  if (op->progress >= 0.9f && op->allowSceneActivation) {
    switchScene(op->sceneName);
    op->progress = 1.0f;
    op->isDone = true;
    return;
  }
  if (op->progress == 0) content_->scene(op->sceneName);  // read the files in the first frame
  // Four frames bring progress to 0.25, 0.5, 0.75 and, capped, 0.9. From the fifth on the scene
  // switches as soon as activation is allowed; until then progress stays at 0.9.
  op->progress = std::min(0.9f, op->progress + kAsyncProgressPerFrame);
}

// --- The frame ------------------------------------------------------------------------------

template <class Fn>
void Engine::forEachRunning(FrameCallback kind, Fn&& fn) {
  running_[listOf(kind)].forEach(fn);
}

// Inside another component's start the new one goes to the nested list and follows directly;
// otherwise it waits for the next start phase.
void Engine::queueStart(Component& c) {
  c.startQueued_ = true;
  (startDepth_ > 0 ? nestedStarts_ : pendingStarts_).push_back(&c);
}

void Engine::startOne(Component& c) {
  c.startQueued_ = false;
  // The component may have been turned off or hidden since it was queued. With the queued flag
  // already cleared, showing it again can queue it once more.
  if (c.started_ || !c.enabled_ || !c.object_->shown_) return;
  c.started_ = true;
  // Joining the per-frame lists before start() means the component gets its first update in this
  // same frame.
  refreshRunning(c);
  ++startDepth_;
  c.start();
  --startDepth_;
  // What this start created or showed starts right after it.
  std::vector<Component*> nested = std::move(nestedStarts_);
  nestedStarts_.clear();
  sortForPhase(nested);
  for (Component* n : nested) startOne(*n);
}

void Engine::runStartPhase() {
  while (!pendingStarts_.empty()) {
    std::vector<Component*> batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    sortForPhase(batch);
    for (Component* c : batch) startOne(*c);
  }
}

// Turns uneven frame times into equal steps and carries the rest over. With steps of 0.02 s, a
// frame of 0.05 s runs two and keeps 0.01; the next such frame has 0.06 and runs three. The time
// used is scaled, so at a time scale of zero no steps are added.
void Engine::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (time_.fixedDeltaTime > 0 && fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime) {
    if (steps == time_.maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // a long frame must not spiral into ever more steps
      break;
    }
    const float step = time_.fixedDeltaTime;
    fixedAccumulator_ -= step;
    ++steps;
    // Code that reads deltaTime during a step must see the step's length, so the frame's value is
    // set aside and put back after each step.
    const float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    time_.deltaTime = step;
    time_.fixedTime += step;
    forEachRunning(kFixedUpdateCallback, [](Component& c) { c.fixedUpdate(); });
    for (auto& s : systems_) s->fixedStep(step);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // The slack in the loop test can let a step use slightly more time than was saved up; that small
  // debt is dropped.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

// The phases depend on this order: starts come before updates, so nothing is updated unstarted,
// and lateUpdate sees the results of updates, routines and animation. Destroys follow rendering,
// so an object destroyed in update is still drawn in that frame. The scene change is last, when no
// callback of the old scene is running.
void Engine::runFrame(double unscaledDeltaSeconds) {
  g_current = this;
  // Negative time counts as zero and long frames are cut. With a maximum of 0.1 and a time scale
  // of 0.5, a frame of 0.4 s gives an unscaled delta of 0.1 and a game delta of 0.05.
  const float dt = static_cast<float>(
      std::clamp(unscaledDeltaSeconds, 0.0, static_cast<double>(time_.maximumDeltaTime)));
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;

  input_->dispatch(dt);
  runStartPhase();
  runFixedSteps();
  forEachRunning(kUpdateCallback, [](Component& c) { c.update(); });
  runRoutines();
  runInvokes();
  ads_->update(time_.unscaledDeltaTime);
  for (auto& s : systems_) s->animate(time_.deltaTime, time_.unscaledDeltaTime);
  forEachRunning(kLateUpdateCallback, [](Component& c) { c.lateUpdate(); });
  for (auto& s : systems_) s->render();
  processDestroys();
  advanceAsyncLoad();
}

void Engine::runFrames(int count, double unscaledDeltaSeconds) {
  for (int i = 0; i < count; ++i) runFrame(unscaledDeltaSeconds);
}

}  // namespace aloft
