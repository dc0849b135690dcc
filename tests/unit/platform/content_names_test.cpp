// The names code and fields use to reach content must resolve at start-up: tags and object names
// some scene object or template has, templates that exist, skeleton files that exist. Each error
// names the file, the component's place (and field) and the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Registrar.h"
#include "support/AssetsFixture.h"

namespace contentnamestest {

// Finds the object tagged "Camera" and the object "Health bar", loads "Effects/Spark" and the
// templates its list names.
class Seeker : public aloft::Component {
 public:
  // Set from the "effects" list in a scene's JSON; the declaration below has its entries checked
  // as template names.
  std::vector<std::string> effects;
};

}  // namespace contentnamestest

using contentnamestest::Seeker;

// Makes the type and its field known by name, so that the scenes below can say "type": "Seeker"
// and fill "effects".
ALOFT_REFLECT(Seeker) {
  r.noCallbacks();
  ALOFT_MEMBER(effects);
}

namespace {

// The declaration is made by initialising a namespace-scope constant, so it is in place before a
// test body runs. The first three calls list names the code itself uses. The last one points at a
// field, whose names differ from object to object and are read from the content.
const bool kSeekerNames =
    aloft::DeclareContentNames<Seeker>(aloft::ContentNames()
                                           .tags({"Camera"})
                                           .objects({"Health bar"})
                                           .resources({"Effects/Spark"})
                                           .resourceList(&Seeker::effects, "effects"));

TEST(ContentNames, NamesCodeAndFieldsUseMustResolve) {
  struct Case {
    const char* what;
    std::string scene;
    bool spark = true;
    // Compared as a whole, so it has to hold the file, the JSON pointer and the problem word for
    // word.
    std::string error;  // "" when it validates
  };
  // The empty first entry is deliberate: the first case expects no error with it, so an empty name
  // in the list counts as naming nothing.
  const std::string seeker =
      R"({"name": "Seeker", "components": [{"type": "Seeker", "fields": {"effects": ["", "Effects/Spark"]}}]})";
  // Two objects without the surrounding brackets, so that cases can append a third. That puts the
  // Seeker at /objects/2, while the cases that leave one of these out expect it at /objects/1.
  const std::string others =
      R"({"name": "Cam", "tag": "Camera"}, {"name": "HUD", "children": [{"name": "Health bar"}]})";
  // Each failing case takes away or misnames one thing. Without the Spark template, both the
  // code's own name and the list entry fail to resolve; the expected text is the one for the
  // code's name, so that is reported first.
  const Case cases[] = {
      {"everything there", "[" + others + ", " + seeker + "]", true, ""},
      {"no tagged object",
       R"([{"name": "HUD", "children": [{"name": "Health bar"}]}, )" + seeker + "]", true,
       "scenes/fight.json: /objects/1/components/0: Seeker finds objects by the tag \"Camera\", "
       "which no scene object or template carries"},
      {"no named object", R"([{"name": "Cam", "tag": "Camera"}, )" + seeker + "]", true,
       "scenes/fight.json: /objects/1/components/0: Seeker finds the object named \"Health "
       "bar\", which no scene or template has"},
      {"no template", "[" + others + ", " + seeker + "]", false,
       "scenes/fight.json: /objects/2/components/0: Seeker loads the template 'Effects/Spark', "
       "which does not exist (resources/Effects/Spark.json)"},
      {"a list entry naming nothing",
       "[" + others +
           R"(, {"name": "Seeker", "components": [{"type": "Seeker", "fields": {"effects": ["Effects/Spark", "Effects/Smoke"]}}]}])",
       true,
       "scenes/fight.json: /objects/2/components/0/fields/effects/1: Seeker names the template "
       "'Effects/Smoke', which does not exist (resources/Effects/Smoke.json)"},
      {"a figure without its skeleton",
       "[" + others +
           R"(, {"name": "Hero", "children": [{"name": "Body", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": "ghost"}}]}]}])",
       true,
       "scenes/fight.json: /objects/2/children/0/components/0/fields/skeleton: "
       "SkeletonAnimation names 'ghost', which does not exist (skeletons/ghost.json)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    aloft::test::AssetsFixture fx;
    fx.write("build.json", R"({"scenes": ["fight"]})");
    fx.write("scenes/fight.json", R"({"objects": )" + c.scene + "}");
    // Left out for the "no template" case, which is the only one with spark false.
    if (c.spark) fx.write("resources/Effects/Spark.json", R"({"object": {"name": "Spark"}})");
    aloft::ContentLibrary content(fx.assets());
    // Stays empty when nothing is thrown, which is what the valid case compares against.
    std::string error;
    try {
      aloft::ValidateContentNames(content);
    } catch (const aloft::ContentError& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
