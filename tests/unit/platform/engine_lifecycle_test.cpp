// The engine's lifecycle, execution order, lookups, templates and scene rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_test_components.h"
#include "platform/core/Engine.h"
#include "support/AssetsFixture.h"
#include "support/LogCheck.h"

using namespace aloft;
using enginetest::EarlyProbe;
using enginetest::Log;
using enginetest::Probe;
using enginetest::SingletonProbe;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Tests build the engine themselves, so a test can write extra scenes or resources through `fx`
// first.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log and the singleton reference are statics shared by the whole process, so what an
    // earlier test left there must go before the engine wakes anything.
    Log().clear();
    SingletonProbe::instance = nullptr;
    fx.write("build.json", R"({"scenes": ["first", "second"]})");
    // A is listed before B, but B carries an EarlyProbe with order -10. A log that starts with b
    // therefore shows that execution order decides and not the order in the file.
    fx.write("scenes/first.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]},
      {"name": "B", "components": [{"type": "EarlyProbe", "fields": {"label": "b"}}],
       "children": [{"name": "Hidden", "active": false,
                     "components": [{"type": "Probe", "fields": {"label": "h"}}]}]}
    ]})");
    fx.write("scenes/second.json", R"({"objects": [
      {"name": "C", "components": [{"type": "Probe", "fields": {"label": "c"}}]}]})");
  }
  Engine makeEngine() { return Engine({fx.assets(), fx.data()}); }
  // Gives the position of the first equal entry, or SIZE_MAX when there is none. A missing entry
  // thus counts as later than any logged one, and an EXPECT_LT fails when its left entry is
  // missing.
  std::size_t indexOf(const std::string& entry) {
    auto it = std::find(Log().begin(), Log().end(), entry);
    return it == Log().end() ? SIZE_MAX : static_cast<std::size_t>(it - Log().begin());
  }
  // The engine is a local of each test body, so it is gone before this member takes its folders
  // down.
  test::AssetsFixture fx;
};

TEST_F(EngineTest, SceneLoadWakesEverythingBeforeAnyStartInExecutionOrder) {
  Engine e = makeEngine();
  e.loadSceneNow("first");
  // Wakes happen during the load, starts only with the first frame.
  EXPECT_EQ(Log(), (std::vector<std::string>{"awake b", "shown b", "awake a", "shown a"}));
  // The first frame adds only the two starts, again b before a; the four earlier lines must not
  // come twice.
  e.runFrame(kFrame);
  EXPECT_EQ(Log(), (std::vector<std::string>{"awake b", "shown b", "awake a", "shown a", "start b",
                                             "start a"}));
  // The hidden child is neither woken nor started until it is shown.
  EXPECT_EQ(indexOf("awake h"), SIZE_MAX);
}

TEST_F(EngineTest, StartRunsBeforeTheFirstUpdateAndHiddenObjectsWakeWhenShown) {
  Engine e = makeEngine();
  e.loadSceneNow("first");
  // `find` passes over inactive objects, so the hidden child has to be fetched with this wider
  // lookup.
  GameObject* hidden = e.findAnyByName("Hidden");
  ASSERT_NE(hidden, nullptr);
  // The component exists and can be set up although it has not been woken. Probe logs updates only
  // on request, which keeps the other tests' expected logs short.
  hidden->getComponent<Probe>()->logUpdates = true;
  e.runFrame(kFrame);
  // Showing wakes the object within this call: both entries are checked before another frame runs.
  // Its start still waits for the next frame.
  hidden->setActive(true);
  EXPECT_LT(indexOf("awake h"), indexOf("shown h"));
  e.runFrame(kFrame);
  EXPECT_LT(indexOf("start h"), indexOf("update h"));
  hidden->setActive(false);
  EXPECT_NE(indexOf("hidden h"), SIZE_MAX);
}

TEST_F(EngineTest, LookupsSkipHiddenObjects) {
  Engine e = makeEngine();
  e.loadSceneNow("first");
  GameObject& a = *e.find("A");
  a.setTag("Player");
  EXPECT_EQ(e.findWithTag("Player"), &a);
  EXPECT_EQ(e.find("Hidden"), nullptr);
  EXPECT_NE(e.find("B")->findChild("Hidden"), nullptr);  // child lookup from a held parent
  a.setActive(false);
  EXPECT_EQ(e.findWithTag("Player"), nullptr);
  EXPECT_EQ(e.find("A"), nullptr);
  EXPECT_EQ(e.findObjectOfType<EarlyProbe>()->label, "b");
  // EarlyProbe derives from Probe, so B's own component answers the search and gives "b"; the
  // hidden child's Probe would have given "h".
  EXPECT_EQ(e.find("B")->getComponentInChildren<Probe>()->label, "b");
}

TEST_F(EngineTest, ObjectsCreatedByAStartStartRightAfterIt) {
  // The Spawner in the scene below names this resource as its prefab and makes a copy of it in its
  // start.
  fx.write(
      "resources/Spawned.json",
      R"({"object": {"name": "Spawned", "components": [{"type": "Probe", "fields": {"label": "spawned"}}]}})");
  fx.write("scenes/spawn.json", R"({"objects": [
      {"name": "S", "components": [{"type": "Spawner", "fields": {"prefab": {"resource": "Spawned"}}}]},
      {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]}]})");
  Engine e = makeEngine();
  e.loadSceneNow("spawn");
  e.runFrame(kFrame);
  // Spawner logs no awake, so the list opens with a. Its order of -100 starts it first;
  // `instantiate` wakes and shows the copy inside that start. The copy then starts ahead of a,
  // although both are plain Probes and a was there earlier.
  std::vector<std::string> expected{"awake a",       "shown a",       "start spawner",
                                    "awake spawned", "shown spawned", "start spawned",
                                    "start a"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(EngineTest, DestroyHappensAtTheEndOfTheFrame) {
  Engine e = makeEngine();
  e.loadSceneNow("first");
  e.runFrame(kFrame);
  GameObject* b = e.find("B");
  // The raw pointer `b` can't tell whether its object still exists; the Ref turns false once it is
  // gone, so only the Ref is looked at after the frame.
  Ref<GameObject> ref = b;
  e.destroy(*b);
  EXPECT_TRUE(ref);  // still there until the frame ends
  e.runFrame(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_NE(indexOf("destroyed b"), SIZE_MAX);
  EXPECT_EQ(indexOf("destroyed h"), SIZE_MAX);  // never woken, so never told
}

TEST_F(EngineTest, TemplateCopyRemapsInternalReferencesAndKeepsOutsideOnes) {
  // The root names its own child twice, once as an object and once as a Probe, to cover both kinds
  // of reference. Each is written as a path that begins at the template's root.
  fx.write("resources/Pair.json", R"({"object": {"name": "Pair",
      "components": [{"type": "Probe", "fields": {"label": "root",
                      "other": {"object": "Pair/Kid"}, "otherProbe": {"object": "Pair/Kid"}}}],
      "children": [{"name": "Kid", "components": [{"type": "Probe", "fields": {"label": "kid"}}]}]}})");
  Engine e = makeEngine();
  e.loadSceneNow("first");
  GameObject& outside = *e.find("A");
  GameObject& tmpl = e.content().resource("Pair");
  GameObject& copy = e.instantiate(tmpl);
  Probe* root = copy.getComponent<Probe>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->other.get(), copy.findChild("Kid"));
  // A path to an object, read into a Ref<Probe>, gives the Probe on that object.
  EXPECT_EQ(root->otherProbe.get(), copy.findChild("Kid")->getComponent<Probe>());
  // Still pointing at the template's Kid would let changes made through the copy reach the
  // template.
  EXPECT_NE(root->other.get(), tmpl.findChild("Kid"));

  // A reference out of the copied tree stays as it was.
  Probe* outsideProbe = outside.getComponent<Probe>();
  outsideProbe->other = &outside;
  // The copy now refers to A, which is not part of its tree, so the next copy has nothing to map
  // it to and must keep the pointer.
  root->other = &outside;
  // The source here is a live object and no longer the template, so changes made since it was
  // created have to be carried over.
  GameObject& second = e.instantiate(copy);
  EXPECT_EQ(second.getComponent<Probe>()->other.get(), &outside);
  EXPECT_EQ(second.getComponent<Probe>()->label, "root");
}

TEST_F(EngineTest, ReferencesBetweenTopLevelObjectsOfASceneReachTheLiveObjects) {
  // A comes first and refers to B and B/Kid, which are listed after it, so its references can't be
  // settled while A alone has been read.
  fx.write("scenes/linked.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a",
                                    "other": {"object": "B"}, "otherProbe": {"object": "B/Kid"}}}]},
      {"name": "B", "children": [{"name": "Kid", "components": [{"type": "Probe"}]}]}]})");
  Engine e = makeEngine();
  e.loadSceneNow("linked");
  Probe* a = e.find("A")->getComponent<Probe>();
  EXPECT_EQ(a->other.get(), e.find("B"));
  EXPECT_EQ(a->otherProbe.get(), e.find("Kid")->getComponent<Probe>());
}

TEST_F(EngineTest, AsyncLoadWaitsAtNineTenthsUntilAllowed) {
  Engine e = makeEngine();
  e.loadSceneNow("first");
  e.runFrame(kFrame);
  auto op = e.loadSceneAsync("second");
  ASSERT_TRUE(op);
  // Set before any frame runs, so the load has no chance to activate the scene first.
  op->allowSceneActivation = false;
  // Ten frames are more than the load needs; progress stays at 0.9 and the first scene stays
  // active for as long as activation is held back.
  for (int i = 0; i < 10; ++i) e.runFrame(kFrame);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(e.activeSceneName(), "first");
  op->allowSceneActivation = true;
  e.runFrame(kFrame);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(e.activeSceneName(), "second");
  EXPECT_NE(e.find("C"), nullptr);
  EXPECT_EQ(e.find("A"), nullptr);
}

TEST_F(EngineTest, SurvivorsOutliveLoadsAndASecondSingletonDestroysItself) {
  fx.write("scenes/single.json", R"({"objects": [
      {"name": "Keeper", "components": [{"type": "SingletonProbe", "fields": {"value": 1}}]}]})");
  Engine e = makeEngine();
  e.loadSceneNow("single");
  e.runFrame(kFrame);
  SingletonProbe* first = SingletonProbe::instance.get();
  ASSERT_NE(first, nullptr);
  // The scene file says 1, so 42 later tells the survivor from a newly loaded Keeper.
  first->value = 42;
  // The second Keeper wakes, finds `instance` taken and asks for its own destruction. That happens
  // at the end of a frame, so the count below needs the runFrame in between.
  e.loadSceneNow("single");  // brings a second one
  e.runFrame(kFrame);
  EXPECT_EQ(SingletonProbe::instance.get(), first);
  EXPECT_EQ(first->value, 42);
  int keepers = 0;
  for (const auto& r : e.roots()) keepers += r->name() == "Keeper";
  EXPECT_EQ(keepers, 1);
}

TEST_F(EngineTest, DelayedCallsRunByNameEvenOnHiddenObjects) {
  Engine e = makeEngine();
  e.loadSceneNow("first");
  e.runFrame(kFrame);
  Probe* a = e.find("A")->getComponent<Probe>();
  a->invoke("Ping", 0.5f);
  a->gameObject().setActive(false);
  // A delay of 0.5 s is 30 frames of 1/60 s: after 29 frames (0.483 s) nothing may have run, and
  // the 30th makes the call.
  e.runFrames(29);
  EXPECT_EQ(a->calls, 0);
  e.runFrames(1);
  EXPECT_EQ(a->calls, 1);
  EXPECT_TRUE(Engine::callOperation(*a, "Add", Value(3)));
  // One from Ping plus the 3 passed to Add.
  EXPECT_EQ(a->calls, 4);
  {
    // The inner scope ends this expectation right after the call that has to log the message,
    // before the next one is declared.
    test::ExpectLog wrongArgument("Probe.Add takes an int, not a text");
    EXPECT_FALSE(Engine::callOperation(*a, "Add", Value("three")));
  }
  test::ExpectLog missing("Probe has no operation 'Missing'");
  EXPECT_FALSE(Engine::callOperation(*a, "Missing"));
}

}  // namespace
