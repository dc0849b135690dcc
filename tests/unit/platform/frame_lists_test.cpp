// The frame's per-callback lists: who runs, in what order, as objects show, hide, turn on and
// off, come and go during a frame; and teardowns of many objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Registrar.h"
#include "platform/core/SequencedList.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace frametest {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Logs its updates; on a chosen frame's update it runs `action` once.
class Stepper : public Component {
 public:
  std::string label;
  std::function<void()> action;
  void update() override {
    Calls().push_back(label);
    if (action) std::exchange(action, nullptr)();
  }
};

// Runs before Stepper.
class EarlyStepper : public Stepper {};

// Only a late callback.
class LateOnly : public Component {
 public:
  void lateUpdate() override { Calls().push_back("late"); }
};

// No per-frame callback at all.
class StartOnly : public Component {
 public:
  void start() override { Calls().push_back("start"); }
};

}  // namespace frametest

using frametest::Calls;
using frametest::EarlyStepper;
using frametest::LateOnly;
using frametest::StartOnly;
using frametest::Stepper;

ALOFT_REFLECT(Stepper) { ALOFT_MEMBER(label); }
ALOFT_REFLECT(EarlyStepper) {
  r.base<Stepper>();
  r.order(-10);
}
ALOFT_REFLECT(LateOnly) {}
ALOFT_REFLECT(StartOnly) {}

namespace {

constexpr double kFrame = 1.0 / 60.0;

class FrameListsTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  template <class T = Stepper>
  T& stepper(const std::string& label, GameObject* parent = nullptr) {
    auto& s = engine.createObject(label, parent).addComponent<T>();
    s.label = label;
    return s;
  }
  std::vector<std::string> frame() {
    Calls().clear();
    engine.runFrame(kFrame);
    return Calls();
  }

  test::AssetsFixture fx;
  Engine engine{EngineConfig{fx.assets(), fx.data()}};
};

using Names = std::vector<std::string>;

TEST_F(FrameListsTest, OnlyTypesWithACallbackAreWalkedForIt) {
  EXPECT_EQ(Registry::get().find<Stepper>()->frameCallbacks, kUpdateCallback);
  EXPECT_EQ(Registry::get().find<EarlyStepper>()->frameCallbacks, kUpdateCallback);
  EXPECT_EQ(Registry::get().find<LateOnly>()->frameCallbacks, kLateUpdateCallback);
  EXPECT_EQ(Registry::get().find<StartOnly>()->frameCallbacks, 0);
  stepper("a");
  engine.createObject("late").addComponent<LateOnly>();
  engine.createObject("start").addComponent<StartOnly>();
  EXPECT_EQ(frame(), (Names{"start", "a", "late"}));
  EXPECT_EQ(engine.runningCount(kUpdateCallback), 1u);
  EXPECT_EQ(engine.runningCount(kLateUpdateCallback), 1u);
  EXPECT_EQ(engine.runningCount(kFixedUpdateCallback), 0u);
}

TEST_F(FrameListsTest, OrderIsExecutionOrderThenCreationWhateverComesAndGoes) {
  Stepper& a = stepper("a");
  stepper("b");
  stepper<EarlyStepper>("early");
  engine.runFrame(kFrame);
  EXPECT_EQ(frame(), (Names{"early", "a", "b"}));
  // Hidden and shown again, turned off and on: back in its old place, not at the end.
  a.gameObject().setActive(false);
  EXPECT_EQ(frame(), (Names{"early", "b"}));
  a.gameObject().setActive(true);
  EXPECT_EQ(frame(), (Names{"early", "a", "b"}));
  a.setEnabled(false);
  EXPECT_EQ(frame(), (Names{"early", "b"}));
  a.setEnabled(true);
  EXPECT_EQ(frame(), (Names{"early", "a", "b"}));
  // A component added later to an old object runs after those added before it.
  a.gameObject().addComponent<Stepper>().label = "a2";
  frame();  // its start
  EXPECT_EQ(frame(), (Names{"early", "a", "b", "a2"}));
  engine.destroy(a.gameObject());
  EXPECT_EQ(frame(), (Names{"early", "a", "b", "a2"}));  // goes at the end of the frame
  EXPECT_EQ(frame(), (Names{"early", "b"}));
}

TEST_F(FrameListsTest, ChangesDuringTheUpdatePhaseTakeEffectAsTheWalkReachesThem) {
  Stepper& early = stepper<EarlyStepper>("early");
  Stepper& a = stepper("a");
  Stepper& b = stepper("b");
  Stepper& c = stepper("c");
  engine.runFrame(kFrame);
  // Hiding one ahead of the walk skips it this frame; showing one ahead runs it this frame.
  c.gameObject().setActive(false);
  a.action = [&] {
    b.gameObject().setActive(false);
    c.gameObject().setActive(true);
  };
  EXPECT_EQ(frame(), (Names{"early", "a", "c"}));
  // Showing one behind the walk waits for the next frame; hiding itself does not repeat it.
  b.action = [&] { early.gameObject().setActive(true); };
  b.gameObject().setActive(true);
  early.gameObject().setActive(false);
  c.action = [&] { c.gameObject().setActive(false); };
  EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
  EXPECT_EQ(frame(), (Names{"early", "a", "b"}));
}

TEST_F(FrameListsTest, ChildrenHiddenWithTheirParentAndShownAgainKeepTheirPlace) {
  Stepper& parent = stepper("parent");
  stepper("child", &parent.gameObject());
  stepper("later");
  engine.runFrame(kFrame);
  parent.gameObject().setActive(false);
  EXPECT_EQ(frame(), (Names{"later"}));
  parent.gameObject().setActive(true);
  EXPECT_EQ(frame(), (Names{"parent", "child", "later"}));
}

TEST_F(FrameListsTest, TearingDownManyObjectsKeepsTheRestInOrderAndFindable) {
  std::vector<GameObject*> all;
  for (int i = 0; i < 300; ++i) {
    GameObject& o = stepper(std::to_string(i)).gameObject();
    o.setTag(i % 2 ? "odd" : "even");
    all.push_back(&o);
  }
  engine.runFrame(kFrame);
  // Every object but each tenth goes, first to last and last to first alike.
  for (int i = 0; i < 150; ++i)
    if (i % 10) engine.destroy(*all[i]);
  for (int i = 299; i >= 150; --i)
    if (i % 10) engine.destroy(*all[i]);
  engine.runFrame(kFrame);
  Names kept;
  for (int i = 0; i < 300; i += 10) kept.push_back(std::to_string(i));
  EXPECT_EQ(frame(), kept);
  EXPECT_EQ(engine.objectCount(), kept.size());
  ASSERT_EQ(engine.roots().size(), kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(engine.roots()[i]->name(), kept[i]);
  EXPECT_EQ(engine.findWithTag("even"), all[0]);
  EXPECT_EQ(engine.findWithTag("odd"), nullptr);
  EXPECT_EQ(engine.find("150"), all[150]);
  EXPECT_EQ(engine.find("151"), nullptr);
  EXPECT_EQ(engine.findAllWithTag("even").size(), kept.size());
}

TEST(SequencedList, RemovalsAnywhereKeepTheOrderAndTheWalkSeesLiveChanges) {
  int items[100];
  SequencedList<int> list;
  for (int i = 0; i < 100; ++i) list.insert(static_cast<std::uint64_t>(i) * 2, &items[i]);
  EXPECT_FALSE(list.erase(3, &items[1]));  // no such key
  EXPECT_FALSE(list.erase(2, &items[2]));  // the key holds another item
  for (int i = 0; i < 100; i += 3)
    EXPECT_TRUE(list.erase(static_cast<std::uint64_t>(i) * 2, &items[i]));
  EXPECT_TRUE(list.erase(98 * 2, &items[98]));  // the last
  list.insert(1, &items[0]);                    // between the first two keys
  std::vector<int> walked;
  list.forEach([&](int& item) {
    const int i = static_cast<int>(&item - items);
    walked.push_back(i);
    if (i == 1) list.insert(5, &items[2]);   // ahead: walked this time
    if (i == 4) list.insert(3, &items[98]);  // behind: not
    if (i == 5) {
      EXPECT_TRUE(list.erase(7 * 2, &items[7]));
    }
  });
  std::vector<int> expected{0, 1, 2, 2, 4, 5, 8};
  for (int i = 10; i < 98; ++i) {
    if (i % 3) expected.push_back(i);
  }
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(list.size(), expected.size() + 1);
}

}  // namespace
