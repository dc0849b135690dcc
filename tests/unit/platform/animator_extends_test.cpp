// A controller file may extend another: it takes the base's parameters, states and any-state
// transitions and adds or replaces its own; a missing base is a content error naming the file.
#include <gtest/gtest.h>

#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "support/AssetsFixture.h"

namespace {

// Loads small controller files written through an AssetsFixture to show how a chain of "extends"
// is merged. This text is the root of a three-file chain: middle extends it and hero extends
// middle, so the loader has to follow more than one step. A second test points "extends" at a file
// that was never written and reads the exception's text.
const char* kBase = R"({"parameters": {"sp": {"type": "trigger"}},
  "states": {"idel": {"clip": {"length": 1}}, "sp": {"clip": {"length": 0.5}}},
  "anyState": [{"to": "sp", "conditions": [{"parameter": "sp"}]}],
  "defaultState": "idel"})";

TEST(AnimatorExtends, TheExtendingControllerAddsAndReplacesStatesOfItsBase) {
  aloft::test::AssetsFixture fx;
  fx.write("animators/base.json", kBase);
  fx.write("animators/middle.json", R"({"extends": "base",
    "parameters": {"go": {"type": "trigger"}},
    "states": {"sp": {"clip": {"length": 2, "events": [{"time": 1, "operation": "BigJutsu"}]}},
               "go": {"clip": {"length": 0.3}}},
    "anyState": [{"to": "go", "conditions": [{"parameter": "go"}]}]})");
  fx.write("animators/hero.json", R"({"extends": "middle", "defaultState": "go"})");
  aloft::ContentLibrary content(fx.assets());
  auto hero = aloft::LoadAnimatorController(content, "hero");
  ASSERT_GE(hero->findState("idel"), 0);
  const auto& sp = hero->states[hero->findState("sp")];
  // Both base and middle define "sp". Length 2 instead of 0.5 shows that the extending file's
  // state won, and its single event came along with it.
  EXPECT_FLOAT_EQ(sp.clip.length, 2);
  ASSERT_EQ(sp.clip.events.size(), 1u);
  EXPECT_GE(hero->findParameter("sp"), 0);
  EXPECT_GE(hero->findParameter("go"), 0);
  // Any-state transitions add up along the chain: base gives the one to "sp", middle the one to
  // "go".
  EXPECT_EQ(hero->anyState.size(), 2u);
  EXPECT_EQ(hero->states[hero->defaultState].name, "go");
}

TEST(AnimatorExtends, AMissingBaseIsAContentError) {
  aloft::test::AssetsFixture fx;
  fx.write("animators/hero.json", R"({"extends": "nowhere", "states": {}})");
  aloft::ContentLibrary content(fx.assets());
  try {
    aloft::LoadAnimatorController(content, "hero");
    // Without this, a load that throws nothing would pass, since the only check sits in the catch.
    ADD_FAILURE() << "loaded";
  } catch (const aloft::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
  }
}

}  // namespace
