// Animator controllers from content: transitions, triggers, events, tracks and validation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace animationtest {

// One list shared by all probes. It is a static that outlives each test, so SetUp empties it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Operations for animation events; each call is noted with the frame it came in.
class StrikeProbe : public Component {
 public:
  void probePing() { note("ping"); }
  void probeHit(int n) { note("hit " + std::to_string(n)); }
  void probeShout(std::string s) { note("shout " + s); }

 protected:
  // Writes entries such as "StrikeProbe hit 2 @30": the type's name, the call and the frame
  // number.
  void note(const std::string& what) {
    Calls().push_back(typeInfo().name + " " + what + " @" + std::to_string(Time::frameCount()));
  }
};

// A second component answering the same operation.
class EchoProbe : public Component {
 public:
  void probeHit(int n) {
    Calls().push_back("EchoProbe hit " + std::to_string(n) + " @" +
                      std::to_string(Time::frameCount()));
  }
};

// Code that drives an animator: it declares what it sets and plays on its own and on the
// animators of objects tagged "Target".
class DriverProbe : public Component {};

}  // namespace animationtest

using animationtest::Calls;
using animationtest::DriverProbe;
using animationtest::EchoProbe;
using animationtest::StrikeProbe;

// Events in controller files find operations by the member names listed here, so renaming a probe
// method means changing the JSON in the tests as well.
ALOFT_REFLECT(StrikeProbe) {
  ALOFT_MEMBER(probePing);
  ALOFT_MEMBER(probeHit);
  ALOFT_MEMBER(probeShout);
}

ALOFT_REFLECT(EchoProbe) { ALOFT_MEMBER(probeHit); }
ALOFT_REFLECT(DriverProbe) { r.noCallbacks(); }

namespace {
// The initializer makes the declaration during static initialization, before a test runs. It holds
// for every DriverProbe that ValidateAnimators meets: the animator it drives must have an int
// Speed, a bool IsFlying and a state "run".
const bool kDriverOwnUse = aloft::DeclareAnimatorUse<DriverProbe>(
    aloft::AnimatorUse::Own().ints({"Speed"}).bools({"IsFlying"}).plays({"run"}));
// Reaches other objects: an animator on an object tagged "Target" must have a trigger "hurt" and a
// state "hurt" whenever a DriverProbe is in the content.
const bool kDriverTargetUse = aloft::DeclareAnimatorUse<DriverProbe>(
    aloft::AnimatorUse::Tagged("Target").triggers({"hurt"}).plays({"hurt"}));
}  // namespace

namespace {

constexpr double kFrame = 1.0 / 60.0;

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  // The sink holds a pointer to logged, a member of this fixture, so it must be removed before the
  // fixture is destroyed.
  void TearDown() override { Log::setSink(nullptr); }

  // Writes the file that an Animator asks for by the same name. Call it before the object is
  // activated, since the controller is looked up when the Animator wakes.
  void controller(const std::string& name, const std::string& json) {
    fx.write("animators/" + name + ".json", json);
  }
  // Returns the Animator of a new object that is still inactive. The caller adds children and
  // other components first and then activates the object through objectOut; until then the
  // controller's states are not there.
  Animator& animated(const std::string& controllerName, GameObject** objectOut = nullptr) {
    GameObject& o = engine.createObject("Fighter");
    o.setActive(false);  // fill it first, then wake it
    auto& a = o.addComponent<Animator>();
    a.controller = controllerName;
    if (objectOut) *objectOut = &o;
    return a;
  }
  // Warnings and errors land in `logged` until the test ends.
  void captureWarnings() {
    std::vector<std::string>* sink = &logged;
    Log::setSink([sink](Log::Level level, std::string_view, std::string_view message) {
      // Lower levels are dropped, so tests can check the exact number of messages.
      if (level >= Log::Level::Warn) sink->emplace_back(message);
    });
  }

  // Must stay above engine: members are initialized in the order they are declared, and engine's
  // initializer reads both paths from here.
  test::AssetsFixture fx;
  Engine engine{EngineConfig{fx.assets(), fx.data()}};
  std::vector<std::string> logged;
};

// The fighter's locomotion graph.
const char* kLocomotion = R"({
  "parameters": {"Speed": {"type": "int"}, "IsFlying": {"type": "bool"},
                 "attack": {"type": "trigger"}, "hurt": {"type": "trigger"}},
  "defaultState": "idel",
  "states": {
    "idel": {"clip": {"length": 1, "loop": true},
             "transitions": [{"to": "run", "conditions": [{"parameter": "Speed", "is": ">", "value": 0}]},
                             {"to": "fly", "conditions": [{"parameter": "IsFlying", "value": true}]}]},
    "run": {"clip": {"length": 0.5, "loop": true},
            "transitions": [{"to": "idel", "conditions": [{"parameter": "Speed", "value": 0}]}]},
    "fly": {"transitions": [{"to": "strike", "conditions": [{"parameter": "attack"}]}]},
    "strike": {"clip": {"length": 0.5},
               "transitions": [{"to": "idel", "hasExitTime": true, "exitTime": 1}]},
    "hurt": {"clip": {"length": 0.3}}
  },
  "anyState": [{"to": "hurt", "conditions": [{"parameter": "hurt"}]}]
})";

// Each row builds a controller whose state "a" leads to "b" on a single condition on parameter
// "p", sets p and advances once.
TEST_F(AnimationTest, ConditionsPickTheTransition) {
  struct Case {
    const char* type;
    // The JSON that follows the parameter's name in the condition. It is empty for triggers, which
    // are tested by being set and take no value.
    const char* condition;
    std::function<void(Animator&)> set;
    bool moves;
  };
  // The rows include the edges: without "is" a condition tests for equality, and > and < are
  // strict, so 3 is not above 3 and 0.5 is not below 0.5.
  const Case cases[] = {
      {"bool", R"("is": "==", "value": true)", [](Animator& a) { a.setBool("p", true); }, true},
      {"bool", R"("value": true)", [](Animator& a) { a.setBool("p", false); }, false},
      {"bool", R"("is": "!=", "value": true)", [](Animator& a) { a.setBool("p", false); }, true},
      {"int", R"("is": "==", "value": 3)", [](Animator& a) { a.setInteger("p", 3); }, true},
      {"int", R"("is": "!=", "value": 3)", [](Animator& a) { a.setInteger("p", 3); }, false},
      {"int", R"("is": ">", "value": 3)", [](Animator& a) { a.setInteger("p", 3); }, false},
      {"int", R"("is": ">", "value": 3)", [](Animator& a) { a.setInteger("p", 4); }, true},
      {"int", R"("is": "<", "value": 0)", [](Animator& a) { a.setInteger("p", -1); }, true},
      {"float", R"("is": ">", "value": 0.5)", [](Animator& a) { a.setFloat("p", 0.75f); }, true},
      {"float", R"("is": "<", "value": 0.5)", [](Animator& a) { a.setFloat("p", 0.5f); }, false},
      {"trigger", "", [](Animator& a) { a.setTrigger("p"); }, true},
      {"trigger", "", [](Animator& a) {}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.condition);
    // A name for each row, so no row reads the controller written for another.
    const std::string name = "cond" + std::to_string(n++);
    // The comma comes with the condition, so that a trigger's row is still valid JSON.
    const std::string cond = *c.condition ? std::string(", ") + c.condition : "";
    controller(name, std::string(R"({"parameters": {"p": {"type": ")") + c.type + R"("}},
      "defaultState": "a", "states": {"a": {"transitions": [{"to": "b", "conditions": [
        {"parameter": "p")" +
                         cond + R"(}]}]}, "b": {}}})");
    GameObject* o = nullptr;
    Animator& a = animated(name, &o);
    o->setActive(true);
    // Set after activation, when the controller has declared p and its kind is known.
    c.set(a);
    a.advance(0.01f);
    EXPECT_EQ(a.currentState(), c.moves ? "b" : "a");
  }
}

TEST_F(AnimationTest, TriggersWaitForTheTransitionThatUsesThem) {
  controller("loco", kLocomotion);
  GameObject* o = nullptr;
  Animator& a = animated("loco", &o);
  o->setActive(true);
  EXPECT_EQ(a.currentState(), "idel");
  a.setTrigger("attack");  // nothing from "idel" uses it: it stays set
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "idel");
  EXPECT_TRUE(a.getBool("attack"));
  a.setBool("IsFlying", true);
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "fly");
  // One transition is taken per frame: the last frame went from "idel" to "fly", and only this one
  // uses the trigger set at the start.
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "strike");
  EXPECT_FALSE(a.getBool("attack"));  // consumed
  // The strike ends by its exit time: 0.5 s is reached on the 30th frame, left on the next.
  engine.runFrames(29);
  EXPECT_EQ(a.currentState(), "strike");
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "idel");
  // The frame that leaves "strike" already counts as the first one of "idel", so the time is one
  // frame and not zero. "strike" got its first frame the same way, which is why 29 more made up
  // its 0.5 s.
  EXPECT_NEAR(a.stateTime(), kFrame, 1e-6);
}

// An id and its name reach the same parameter, so values are set one way and read the other
// throughout.
TEST_F(AnimationTest, ParameterIdsSteerLikeNamesAndFallBackLikeThem) {
  controller("loco", kLocomotion);
  GameObject* o = nullptr;
  Animator& a = animated("loco", &o);
  const int speed = Animator::parameterId("Speed");
  EXPECT_EQ(Animator::parameterId("Speed"), speed);  // one id per name, for every animator
  EXPECT_NE(Animator::parameterId("IsFlying"), speed);
  EXPECT_EQ(Animator::parameterName(speed), "Speed");
  // The object is still inactive here, so there is no controller yet to say that Speed is an int.
  a.setInteger(speed, 3);  // before the controller is there: kept and carried over
  o->setActive(true);
  EXPECT_EQ(a.getInteger("Speed"), 3);
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "run");
  a.setInteger(speed, 0);
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "idel");
  // The wrong kind is left as it was, an unknown name is kept, both warned about once.
  captureWarnings();
  a.setBool(speed, true);
  // Setting a bool on an int parameter changes nothing: Speed keeps the 0 it was given above.
  EXPECT_EQ(a.getInteger(speed), 0);
  const int loose = Animator::parameterId("notDeclared");
  a.setFloat(loose, 2.5f);
  a.setFloat(loose, 1.5f);
  EXPECT_EQ(a.getFloat(loose), 1.5f);
  EXPECT_EQ(a.getFloat("notDeclared"), 1.5f);
  // One warning for the wrong kind and one for the undeclared name, although that name was set
  // twice.
  EXPECT_EQ(logged.size(), 2u);
  a.setTrigger(Animator::parameterId("attack"));
  EXPECT_TRUE(a.getBool("attack"));
  a.resetTrigger(Animator::parameterId("attack"));
  EXPECT_FALSE(a.getBool("attack"));
}

TEST_F(AnimationTest, AnyStateTransitionsComeFirstAndDoNotRestartTheirOwnState) {
  controller("loco", kLocomotion);
  GameObject* o = nullptr;
  Animator& a = animated("loco", &o);
  o->setActive(true);
  a.setInteger("Speed", 1);
  // Both ways out of "idel" are open now, Speed above 0 to "run" and the trigger to "hurt", so the
  // result shows which is tried first.
  a.setTrigger("hurt");
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "hurt");  // before idel's own way to "run"
  engine.runFrames(5);
  a.setTrigger("hurt");
  engine.runFrame(kFrame);
  EXPECT_EQ(a.currentState(), "hurt");
  // The frame that entered "hurt", the 5 after it and this one make 7, about 0.117 s, still inside
  // the 0.3 s clip.
  EXPECT_NEAR(a.stateTime(), 7 * kFrame, 1e-5);  // not restarted...
  EXPECT_TRUE(a.getBool("hurt"));                // ...and not consumed
}

TEST_F(AnimationTest, EventsCallEveryComponentWithTheOperationOnTheirFrame) {
  // The ping at time 0 is written last but fires first, so events go by time; the two at 0.5 keep
  // the order they are written in.
  controller("strike", R"({"defaultState": "s", "states": {"s": {"clip": {"length": 1,
    "events": [{"time": 0.5, "operation": "probeHit", "argument": 2},
               {"time": 0.5, "operation": "probeShout", "argument": "ha"},
               {"time": 0, "operation": "probePing"}]}}}})");
  GameObject* o = nullptr;
  animated("strike", &o);
  o->addComponent<StrikeProbe>();
  // Added after StrikeProbe, and it is called after it as well. It has no probeShout, so only
  // StrikeProbe answers that event.
  o->addComponent<EchoProbe>();
  o->setActive(true);
  // 40 frames stay inside the 1 s clip. The events at 0.5 s fall on frame 30, as 30 / 60 = 0.5.
  engine.runFrames(40);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"StrikeProbe ping @1", "StrikeProbe hit 2 @30",
                                               "EchoProbe hit 2 @30", "StrikeProbe shout ha @30"}));
}

TEST_F(AnimationTest, LoopingClipsFireOnEveryPassAndALongUpdateFiresAllInOrder) {
  // The events are listed out of time order on purpose: each pass of 0.1 s must still give 2
  // before 7.
  controller("spin", R"({"defaultState": "s", "states": {"s": {"clip": {"length": 0.1, "loop": true,
    "events": [{"time": 0.07, "operation": "probeHit", "argument": 7},
               {"time": 0.02, "operation": "probeHit", "argument": 2}]}}}})");
  GameObject* o = nullptr;
  Animator& a = animated("spin", &o);
  o->addComponent<StrikeProbe>();
  o->setActive(true);
  a.advance(0.25f);  // passes 0.02, 0.07, 0.12, 0.17, 0.22
  a.advance(0.05f);  // 0.27
  std::vector<std::string> got;
  // Cuts off the frame number, which means nothing here because advance is called directly and no
  // frames are run.
  for (auto& c : Calls()) got.push_back(c.substr(0, c.find(" @")));
  EXPECT_EQ(got, (std::vector<std::string>{"StrikeProbe hit 2", "StrikeProbe hit 7",
                                           "StrikeProbe hit 2", "StrikeProbe hit 7",
                                           "StrikeProbe hit 2", "StrikeProbe hit 7"}));
  // The time keeps growing over the loops and does not wrap to the clip's length: 0.25 + 0.05 =
  // 0.3, three whole passes.
  EXPECT_NEAR(a.stateTime(), 0.3f, 1e-5f);
}

TEST_F(AnimationTest, AnEventThatChangesStateStopsTheRestOfTheOldClip) {
  // The first event calls the Animator's own play with "t", so a clip can change the state while
  // its events are still being fired.
  controller("chain", R"({"defaultState": "s", "states": {
    "s": {"clip": {"length": 1, "events": [{"time": 0.1, "operation": "play", "argument": "t"},
                                           {"time": 0.2, "operation": "probePing"}]}},
    "t": {"clip": {"length": 1}}}})");
  GameObject* o = nullptr;
  Animator& a = animated("chain", &o);
  o->addComponent<StrikeProbe>();
  o->setActive(true);
  // This step covers both 0.1 and 0.2, so the ping would have been due in the same call had "s"
  // gone on.
  a.advance(0.5f);
  EXPECT_EQ(a.currentState(), "t");
  EXPECT_TRUE(Calls().empty());
}

// Neither animator gets a parameter set, so both stay in "idel" and only their clocks differ.
TEST_F(AnimationTest, UnscaledAnimatorsRunWhileTimeStandsStill) {
  controller("loco", kLocomotion);
  GameObject* o1 = nullptr;
  GameObject* o2 = nullptr;
  Animator& scaled = animated("loco", &o1);
  Animator& real = animated("loco", &o2);
  real.unscaledTime = true;
  o1->setActive(true);
  o2->setActive(true);
  engine.time().timeScale = 0;
  engine.runFrames(30);
  EXPECT_EQ(scaled.stateTime(), 0);
  // 30 frames of 1/60 s are counted in full although the scale is 0.
  EXPECT_NEAR(real.stateTime(), 0.5, 1e-4);
  // Hidden or switched-off animators stand still too.
  engine.time().timeScale = 1;
  // Each animator is stopped another way, this one by its component and the other by its object,
  // and neither time moves in the 6 frames that follow.
  real.setEnabled(false);
  o1->setActive(false);
  engine.runFrames(6);
  EXPECT_EQ(scaled.stateTime(), 0);
  EXPECT_NEAR(real.stateTime(), 0.5, 1e-4);
}

TEST_F(AnimationTest, ClipsShowHideAndMoveChildObjectsAndExposeTheirTracks) {
  // The first track has only a name and is read through sample, while the second writes to a
  // child's x as well. The events show the child at 0.1 s and hide it at 0.3 s.
  controller("punch", R"({"defaultState": "p", "states": {"p": {"clip": {"length": 0.5,
    "tracks": [{"track": "arm_r.rotation", "keys": [[0, 0], [0.25, 90]]},
               {"object": "Arm/HitBox", "property": "x", "keys": [[0, 0.5], [0.5, 1.5]]}],
    "events": [{"time": 0.1, "object": "Arm/HitBox", "active": true},
               {"time": 0.3, "object": "Arm/HitBox", "active": false}]}}}})");
  GameObject* o = nullptr;
  Animator& a = animated("punch", &o);
  // The names and nesting must spell the path "Arm/HitBox" used in the clip, and the children are
  // in place before the object is activated.
  GameObject& arm = engine.createObject("Arm", o);
  GameObject& hitBox = engine.createObject("HitBox", &arm);
  // Hidden at the start, so that seeing it active later proves the event showed it.
  hitBox.setActive(false);
  o->setActive(true);
  engine.runFrames(6);  // 0.1 s
  EXPECT_TRUE(hitBox.activeSelf());
  // The angle runs from 0 to 90 over 0.25 s, so at 0.1 s it is 90 * 0.1 / 0.25 = 36.
  EXPECT_NEAR(a.sample("arm_r.rotation"), 36, 1e-3f);
  // From 0.5 to 1.5 over 0.5 s: at 0.1 s it is 0.5 + 0.1 / 0.5 = 0.7. The same value can be
  // sampled under the child's path followed by the property.
  EXPECT_NEAR(hitBox.transform().localPosition.x, 0.7f, 1e-4f);
  EXPECT_NEAR(a.sample("Arm/HitBox.x"), 0.7f, 1e-4f);
  EXPECT_EQ(a.sample("no such track"), 0);
  // 6 + 12 frames are 0.3 s, the time of the hiding event and past the last rotation key at 0.25
  // s.
  engine.runFrames(12);  // 0.3 s
  EXPECT_FALSE(hitBox.activeSelf());
  EXPECT_NEAR(a.sample("arm_r.rotation"), 90, 1e-3f);  // held after the last key
}

TEST_F(AnimationTest, PlayJumpsAtOnceAndIgnoresUnknownStates) {
  controller("loco", kLocomotion);
  GameObject* o = nullptr;
  Animator& a = animated("loco", &o);
  o->setActive(true);
  // Lets time pass in "idel" first, so that the zero below shows that play restarts the clock.
  engine.runFrames(10);
  // No frame is run before the checks: the state changes inside the call.
  a.play("run");
  EXPECT_EQ(a.currentState(), "run");
  EXPECT_EQ(a.stateTime(), 0);
  captureWarnings();
  a.play("hurt _2");
  EXPECT_EQ(a.currentState(), "run");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("no state 'hurt _2'"), std::string::npos);
  // Wrong kinds and undeclared names are reported and change nothing that steers.
  a.setBool("Speed", true);
  a.setInteger("Unknown", 4);
  EXPECT_EQ(a.getInteger("Speed"), 0);
  // An undeclared name keeps its value and can be read back, while Speed above kept its own.
  EXPECT_EQ(a.getInteger("Unknown"), 4);
  // One each for the unknown state, the wrong kind and the undeclared name.
  EXPECT_EQ(logged.size(), 3u);
}

TEST_F(AnimationTest, BadControllersNameTheFileThePlaceAndTheProblem) {
  struct Case {
    const char* json;
    // The place in the document as a path of keys and indexes, compared exactly. A missing key is
    // named by the path it would have had.
    const char* pointer;
    // Only a part of the message, so its wording can change around it.
    const char* problem;
  };
  // Each row has one mistake. Some are less plain: a float can't be compared for equality, which
  // is what leaving out "is" means; exitTime needs hasExitTime; and a key out of time order is
  // reported at the later key, so 0.5 then 0.2 points at keys/1.
  const Case cases[] = {
      {R"({"states": {"a": {}}})", "/defaultState", "missing"},
      {R"({"defaultState": "b", "states": {"a": {}}})", "/defaultState", "no state 'b'"},
      {R"({"defaultState": "a", "states": {"a": {"transitions": [{"to": "x", "hasExitTime": true}]}}})",
       "/states/a/transitions/0/to", "no state 'x'"},
      {R"({"defaultState": "a", "states": {"a": {"transitions": [{"to": "a"}]}}})",
       "/states/a/transitions/0", "conditions or an exit time"},
      {R"({"defaultState": "a", "states": {"a": {"transitions": [{"to": "a", "exitTime": 0.5}]}}})",
       "/states/a/transitions/0/exitTime", "hasExitTime"},
      {R"({"parameters": {"f": {"type": "float"}}, "defaultState": "a", "states": {"a":
         {"transitions": [{"to": "a", "conditions": [{"parameter": "f", "value": 1}]}]}}})",
       "/states/a/transitions/0/conditions/0/is", "> or <"},
      {R"({"defaultState": "a", "states": {"a": {"transitions": [{"to": "a",
         "conditions": [{"parameter": "nope"}]}]}}})",
       "/states/a/transitions/0/conditions/0/parameter", "no parameter 'nope'"},
      {R"({"parameters": {"p": {"type": "long"}}, "defaultState": "a", "states": {"a": {}}})",
       "/parameters/p/type", "unknown parameter type"},
      {R"({"defaultState": "a", "states": {"a": {"clip": {"length": 0}}}})",
       "/states/a/clip/length", "above 0"},
      {R"({"defaultState": "a", "states": {"a": {"clip": {"length": 1,
         "events": [{"time": 0.5, "operation": "NoSuchOperation"}]}}}})",
       "/states/a/clip/events/0/operation", "no component type has an operation"},
      {R"({"defaultState": "a", "states": {"a": {"clip": {"length": 1,
         "events": [{"time": 0.5, "operation": "probeHit", "argument": "two"}]}}}})",
       "/states/a/clip/events/0/operation", "takes an int, not"},
      {R"({"defaultState": "a", "states": {"a": {"clip": {"length": 1,
         "events": [{"time": 2, "operation": "probePing"}]}}}})",
       "/states/a/clip/events/0/time", "within the clip"},
      {R"({"defaultState": "a", "states": {"a": {"clip": {"length": 1,
         "tracks": [{"track": "t", "keys": [[0.5, 1], [0.2, 0]]}]}}}})",
       "/states/a/clip/tracks/0/keys/1", "time order"},
      {R"({"defaultState": "a", "states": {"a": {"clip": {"lenght": 1}}}})",
       "/states/a/clip/lenght", "unknown key"},
      {"{not json", "/", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      // Parses the text directly, without writing a file; the path passed in only serves to name
      // the file in the error.
      ParseAnimatorController(c.json, "bad", "animators/bad.json");
      // Reached only when nothing was thrown, so a mistake that is accepted fails the test.
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "animators/bad.json");
      EXPECT_EQ(e.pointer(), c.pointer);
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
    }
  }
}

TEST_F(AnimationTest, AnAnimatorNamingAMissingControllerLogsAnErrorWhenItWakes) {
  // Must come before the object is activated, since that is when the error is logged.
  captureWarnings();
  GameObject* o = nullptr;
  Animator& a = animated("ghost", &o);
  o->setActive(true);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("animators/ghost.json"), std::string::npos);
  a.setTrigger("x");  // still usable: parameters are kept, nothing moves
  engine.runFrames(2);
  EXPECT_TRUE(a.getBool("x"));
}

TEST_F(AnimationTest, ValidateAnimatorsChecksControllersAndTheAnimatorsOfContent) {
  controller("loco", kLocomotion);
  fx.write("build.json", R"({"scenes": ["fight"]})");
  // The Animator sits on a child, so the check has to go down into nested objects.
  fx.write("scenes/fight.json", R"({"objects": [{"name": "Hero", "children": [{"name": "Body",
    "components": [{"type": "Animator", "fields": {"controller": "loco"}}]}]}]})");
  EXPECT_NO_THROW(ValidateAnimators(engine.content()));

  // No scene mentions this template, yet its Animator must be checked too.
  fx.write("resources/Enemy.json", R"({"object": {"name": "Enemy",
    "components": [{"type": "Animator", "fields": {"controller": "enemy_loco"}}]}})");
  try {
    ValidateAnimators(engine.content());
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "resources/Enemy.json");
    EXPECT_NE(e.problem().find("'enemy_loco', which does not exist"), std::string::npos);
  }

  // Enemy.json still names a controller that doesn't exist, but the error expected now is the one
  // in broken.json: the controllers are checked before the objects that use them.
  controller("broken", R"({"defaultState": "a", "states": {}})");
  try {
    ValidateAnimators(engine.content());
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "animators/broken.json");
    EXPECT_EQ(e.pointer(), "/states");
  }
}

// The clips' events and tracks must fit every object the controller is on, and what code
// declares it sets or plays must be in the controllers it reaches; each error names the file,
// the component's place and the problem.
TEST_F(AnimationTest, ValidateAnimatorsChecksEventsTracksAndWhatCodeSetsAgainstTheObjects) {
  controller("loco", kLocomotion);
  // An object with this controller needs three things: a component with probeHit, a child
  // "Arm/Fist" and a child "Leg".
  controller("striking", R"({"defaultState": "a", "states": {"a": {"clip": {"length": 1,
    "events": [{"time": 0.1, "operation": "probeHit", "argument": 2},
               {"time": 0.2, "object": "Arm/Fist", "active": true}],
    "tracks": [{"object": "Leg", "property": "x", "keys": [[0, 0], [1, 1]]}]}}}})");
  fx.write("build.json", R"({"scenes": ["fight"]})");
  struct Case {
    const char* what;
    std::string scene;
    std::string error;  // "" when it validates
  };
  // The rows are put together from this component and the full set of children, so that a row can
  // leave out one needed thing at a time.
  const std::string striker = R"({"type": "Animator", "fields": {"controller": "striking"}})";
  const std::string arm =
      R"("children": [{"name": "Arm", "children": [{"name": "Fist"}]}, {"name": "Leg"}])";
  // An unmet need of a clip is reported at the Animator, one of declared use at the DriverProbe.
  // The probe on "Fist" has no Animator beside it and so drives the one on "Hero". That controller
  // lacks Speed, IsFlying and "run" alike, and the first, Speed, is what gets reported.
  const Case cases[] = {
      {"a complete striker",
       R"({"objects": [{"name": "Hero", "components": [)" + striker +
           R"(, {"type": "EchoProbe"}], )" + arm + "}]}",
       ""},
      {"nobody hears the event",
       R"({"objects": [{"name": "Hero", "components": [)" + striker + "], " + arm + "}]}",
       "scenes/fight.json: /objects/0/components/0: object 'Hero': controller 'striking' fires "
       "the event 'probeHit' in state 'a', but no component of this object has that operation "
       "(animators/striking.json)"},
      {"no child to show",
       R"({"objects": [{"name": "Hero", "components": [)" + striker +
           R"(, {"type": "EchoProbe"}], "children": [{"name": "Arm"}, {"name": "Leg"}]}]})",
       "scenes/fight.json: /objects/0/components/0: object 'Hero': controller 'striking' shows "
       "or hides the child 'Arm/Fist' in state 'a', which this object does not have "
       "(animators/striking.json)"},
      {"no child to move",
       R"({"objects": [{"name": "Hero", "components": [)" + striker +
           R"(, {"type": "EchoProbe"}], "children": [{"name": "Arm", "children": [{"name": "Fist"}]}]}]})",
       "scenes/fight.json: /objects/0/components/0: object 'Hero': controller 'striking' moves "
       "the child 'Leg' in state 'a', which this object does not have "
       "(animators/striking.json)"},
      {"the driver's own animator has it all",
       R"({"objects": [{"name": "Hero", "components": [
           {"type": "Animator", "fields": {"controller": "loco"}}, {"type": "DriverProbe"}]}]})",
       ""},
      {"a hit box child drives its fighter's animator, which lacks a state",
       R"({"objects": [{"name": "Hero", "components": [)" + striker +
           R"(, {"type": "EchoProbe"}], )" +
           R"("children": [{"name": "Arm", "children": [{"name": "Fist",
             "components": [{"type": "DriverProbe"}]}]}, {"name": "Leg"}]}]})",
       "scenes/fight.json: /objects/0/children/0/children/0/components/0: DriverProbe sets the "
       "int parameter 'Speed' on the animator of 'Hero', whose controller 'striking' has no "
       "such parameter (animators/striking.json)"},
      {"a tagged target without the trigger",
       R"({"objects": [{"name": "Hero", "components": [
           {"type": "Animator", "fields": {"controller": "loco"}}, {"type": "DriverProbe"}]},
         {"name": "Foe", "tag": "Target", "components": [)" +
           striker + R"(, {"type": "EchoProbe"}], )" + arm + "}]}",
       "scenes/fight.json: /objects/0/components/1: DriverProbe sets the trigger parameter "
       "'hurt' on the animator of 'Foe', whose controller 'striking' has no such parameter "
       "(animators/striking.json)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fx.write("scenes/fight.json", c.scene);
    // Each row overwrites the same scene file, so each is read through an Engine of its own.
    Engine fresh{EngineConfig{fx.assets(), fx.data()}};
    // Stays empty when nothing is thrown, so the one comparison below covers both the rows that
    // validate and those that fail.
    std::string error;
    try {
      ValidateAnimators(fresh.content());
    } catch (const ContentError& e) {
      // The full text joins the file, the place in it and the problem with colons, and all of it
      // is compared.
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
  }

  // A parameter set as another kind than the controller declares.
  controller("flying", R"({"parameters": {"Speed": {"type": "float"}, "IsFlying": {"type": "bool"}},
    "defaultState": "run", "states": {"run": {}}})");
  // This controller has IsFlying as a bool and a state "run", and no object is tagged "Target", so
  // the kind of Speed is the only mismatch.
  fx.write("scenes/fight.json", R"({"objects": [{"name": "Hero", "components": [
    {"type": "Animator", "fields": {"controller": "flying"}}, {"type": "DriverProbe"}]}]})");
  Engine fresh{EngineConfig{fx.assets(), fx.data()}};
  try {
    ValidateAnimators(fresh.content());
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // Component 1 is the DriverProbe: the error points at the code's declaration and not at the
    // Animator beside it.
    EXPECT_EQ(e.pointer(), "/objects/0/components/1");
    EXPECT_EQ(e.problem(),
              "DriverProbe sets 'Speed' as an int, but controller 'flying' declares it a float "
              "(animators/flying.json)");
  }
}

}  // namespace
