// Content validation: every kind of bad file stops loading with the file, the JSON pointer and
// the problem; good files load with fields, references and nested templates.
#include <gtest/gtest.h>

#include "engine_test_components.h"
#include "platform/core/Engine.h"
#include "support/AssetsFixture.h"

using namespace aloft;
using enginetest::Probe;

namespace {

// Checks loading from both sides. A table of broken scenes runs through one parameterised test,
// which expects validateAll to throw a ContentError with the right file, pointer and problem. The
// tests after it load good scenes into an Engine and look at the live objects, to see that
// template overrides, references and extended scenes come out as written. The last one covers
// templates that name each other.
struct BadCase {
  const char* what;
  const char* scene;
  const char* pointer;
  const char* problemPart;
};

class BadContent : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadContent, IsReportedWithFilePointerAndProblem) {
  const BadCase c = GetParam();
  test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["s"]})");
  // A template that exists but has no Probe, so the "otherProbe" case fails on the missing
  // component and not on a missing template.
  fx.write("resources/Good.json", R"({"object": {"name": "Good"}})");
  fx.write("scenes/s.json", c.scene);
  Engine e({fx.assets(), fx.data()});
  try {
    e.content().validateAll();
    FAIL() << c.what << ": loaded without complaint";
  } catch (const ContentError& err) {
    EXPECT_EQ(err.file(), "scenes/s.json") << c.what;
    // File and pointer must match exactly, while the problem need only contain the given words, so
    // the rest of its wording can change without touching the table.
    EXPECT_EQ(err.pointer(), c.pointer) << c.what;
    EXPECT_NE(err.problem().find(c.problemPart), std::string::npos)
        << c.what << ": " << err.problem();
  }
}

// The pointer leads to the innermost place at fault: a misspelt field gives
// /objects/0/components/0/fields/lable, not just the component. Trouble with the file as a whole,
// such as broken JSON or a scene extending itself, is reported at "/". In the last case the path
// climbs out of the resources folder to a scene that does exist, and it must still count as no
// template.
INSTANTIATE_TEST_SUITE_P(
    Files, BadContent,
    ::testing::Values(
        BadCase{"broken JSON", R"({"objects": [)", "/", "not valid JSON"},
        BadCase{"unknown component",
                R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "/objects/0/components/0/type", "unknown component type 'Nope'"},
        BadCase{
            "unknown field",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"lable": "x"}}]}]})",
            "/objects/0/components/0/fields/lable", "no field 'lable'"},
        BadCase{
            "wrong type",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"calls": "many"}}]}]})",
            "/objects/0/components/0/fields/calls", "expected a whole number"},
        BadCase{
            "missing object reference",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": {"object": "A/Gone"}}}]}]})",
            "/objects/0/components/0/fields/other", "no object 'A/Gone'"},
        BadCase{
            "missing template",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": {"resource": "UI Prefab/task penal 9"}}}]}]})",
            "/objects/0/components/0/fields/other", "no template 'UI Prefab/task penal 9'"},
        BadCase{
            "reference to an object lacking the component",
            R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"otherProbe": {"resource": "Good"}}}]}]})",
            "/objects/0/components/0/fields/otherProbe", "has no Probe"},
        BadCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 3}]})",
                "/objects/0/colour", "unknown key"},
        BadCase{"extends what is not a name", R"({"extends": 3, "objects": []})", "/extends",
                "expected the name"},
        BadCase{"scene extending itself", R"({"extends": "s", "objects": []})", "/",
                "refers back to itself"},
        BadCase{"escaping resource path",
                R"({"objects": [{"name": "A", "template": "../scenes/s"}]})", "/objects/0/template",
                "no template"}));

TEST(Content, TemplatesWithSpacesInTheirPathAndOverridesLoad) {
  test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["s"]})");
  fx.write(
      "resources/ChakraEffect/RedColorCh_FX Variant.json",
      R"({"object": {"name": "Glow", "components": [{"type": "Probe", "fields": {"label": "red", "calls": 2}}]}})");
  // The scene repeats the Probe but sets only its label, leaving "calls" to the template.
  fx.write("scenes/s.json", R"({"objects": [
      {"name": "Copy", "template": "ChakraEffect/RedColorCh_FX Variant",
       "components": [{"type": "Probe", "fields": {"label": "overridden"}}]}]})");
  Engine e({fx.assets(), fx.data()});
  e.loadSceneNow("s");
  Probe* p = e.find("Copy")->getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->label, "overridden");
  // Fields are merged one by one: label comes from the scene, calls keeps the template's 2.
  EXPECT_EQ(p->calls, 2);
  // A component of a type the template already has changes that one instead of adding a second.
  EXPECT_EQ(e.find("Copy")->getComponents<Probe>().size(), 1u);
}

TEST(Content, ASceneThatExtendsAnotherStartsWithItsOwnCopyOfTheBasesObjects) {
  test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["base", "more"]})");
  // B refers to A within the base, so the reference has to be resolved again among the objects of
  // whichever scene is loaded.
  fx.write("scenes/base.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "fields": {"label": "a"}}]},
      {"name": "B", "components": [{"type": "Probe", "fields": {"other": {"object": "A"}}}]}]})");
  // C refers to B, which this file gets only through "extends"; names from the base must be known
  // before the new objects' references are resolved.
  fx.write("scenes/more.json", R"({"extends": "base", "objects": [
      {"name": "C", "components": [{"type": "Probe", "fields": {"other": {"object": "B"}}}]}]})");
  Engine e({fx.assets(), fx.data()});
  e.content().validateAll();
  e.loadSceneNow("more");
  GameObject* a = e.find("A");
  GameObject* b = e.find("B");
  GameObject* c = e.find("C");
  // Stops here if an object is missing, as the checks below go through all three pointers.
  ASSERT_TRUE(a && b && c);
  // References inside the base and from the new objects land on the loaded objects.
  EXPECT_EQ(b->getComponent<Probe>()->other.get(), a);
  EXPECT_EQ(c->getComponent<Probe>()->other.get(), b);
  EXPECT_EQ(a->getComponent<Probe>()->label, "a");
  // Loading the base afterwards still gives it alone.
  e.loadSceneNow("base");
  // C would still be found if extending had added it to the base's stored content, or if the
  // earlier scene's objects had stayed.
  EXPECT_EQ(e.find("C"), nullptr);
  ASSERT_NE(e.find("B"), nullptr);
  // Both objects are looked up again, because a and b were taken from the scene loaded before this
  // one.
  EXPECT_EQ(e.find("B")->getComponent<Probe>()->other.get(), e.find("A"));
}

}  // namespace

// A is built from B and B from A, so expanding either would never end. The scene's X enters the
// loop through A, and the loader has to notice that it has come back to a template it is still
// expanding.
TEST(Content, TemplatesThatReferToEachOtherAreAnErrorNotARecursion) {
  test::AssetsFixture fx;
  fx.write("build.json", R"({"scenes": ["s"]})");
  fx.write("resources/A.json", R"({"object": {"name": "A", "template": "B"}})");
  fx.write("resources/B.json", R"({"object": {"name": "B", "template": "A"}})");
  fx.write("scenes/s.json", R"({"objects": [{"name": "X", "template": "A"}]})");
  Engine e({fx.assets(), fx.data()});
  try {
    e.content().validateAll();
    FAIL() << "a template cycle loaded";
  } catch (const ContentError& err) {
    // Only the wording is checked, not the file or pointer, so the test does not fix which of the
    // two templates gets the blame.
    EXPECT_NE(std::string(err.what()).find("refers back to itself"), std::string::npos)
        << err.what();
  }
}
