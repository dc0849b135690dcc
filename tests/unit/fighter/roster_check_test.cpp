// The start-up check of the spawner's roster: every fighter template it can create must carry
// the parts the fighters' code relies on, and the error says which scene field and which part.
#include <gtest/gtest.h>

#include <string>

#include "fighter/player/FighterRosterCheck.h"
#include "platform/content/ContentLibrary.h"
#include "support/AssetsFixture.h"

namespace {

// A player template with everything the player's components need, less the component or child
// named `drop`, and with these chakra fields.
std::string PlayerTemplate(const std::string& drop = "",
                           const std::string& chakraFields = R"({"maxChakra": 250})") {
  const std::string components[] = {
      R"({"type": "Rigidbody2D"})",
      R"({"type": "Animator"})",
      R"({"type": "playercontroller"})",
      R"({"type": "Blocking"})",
      R"({"type": "attack"})",
      R"({"type": "Chakra_load_Script_player", "fields": )" + chakraFields + "}",
      R"({"type": "Player_Special_jutsu"})",
      R"({"type": "Instent_tranmission"})",
      R"({"type": "PlayerTranformation"})",
      R"({"type": "HealthScript"})",
  };
  const std::string children[] = {
      R"({"name": "HitBox", "components": [{"type": "collision_detection"}]})",
      R"({"name": "BlockingShield", "components": [{"type": "ParticleSystem"}]})",
      R"({"name": "ChakraFx_pos01"})",
  };
  auto join = [&](const auto& items) {
    std::string out;
    for (const std::string& item : items) {
      if (!drop.empty() && item.find('"' + drop + '"') != std::string::npos) continue;
      out += (out.empty() ? "" : ", ") + item;
    }
    return out;
  };
  return R"({"object": {"name": "Hero", "tag": "Player", "components": [)" + join(components) +
         R"(], "children": [)" + join(children) + "]}}";
}

const char* kEnemy = R"({"object": {"name": "Foe", "tag": "enemy", "components": [
    {"type": "Rigidbody2D"}, {"type": "Animator"}, {"type": "universal_anemy_attck"},
    {"type": "Chakra_load_Script"}, {"type": "Enemy_Health_Script"}],
  "children": [{"name": "HitBox", "components": [{"type": "collision_detection"}]}]}})";

const char* kEnemyWithoutHitBox = R"({"object": {"name": "Foe", "tag": "enemy", "components": [
    {"type": "Rigidbody2D"}, {"type": "Animator"}, {"type": "universal_anemy_attck"},
    {"type": "Chakra_load_Script"}, {"type": "Enemy_Health_Script"}]}})";

// A fight scene whose spawner lists hero 1 and one henchman.
std::string FightScene(const std::string& henchman = "Heroes/Foe", bool enemySpawnPoint = true) {
  return std::string(R"({"objects": [
    {"name": "Player_pos"}, {"name": "Enemy_pos"},
    {"name": "Spawner", "components": [{"type": "sp_p", "fields": {
      "Player_pos": {"object": "Player_pos"},)") +
         (enemySpawnPoint ? R"("Enemy_pos": {"object": "Enemy_pos"},)" : "") + R"(
      "CharactersAddressString": [
        {"name": "", "Player_Address": "", "Enemy_Address": ""},
        {"name": "Hero", "Player_Address": "Heroes/Hero", "Enemy_Address": "Heroes/Foe"}],
      "HinchmenS": [{}, {"name": "Henchman", "Enemy_Address": ")" +
         henchman + R"("}]}}]}]})";
}

class RosterCheck : public ::testing::Test {
 protected:
  void write(const std::string& hero, const std::string& foe = kEnemy,
             const std::string& scene = FightScene()) {
    fx.write("build.json", R"({"scenes": ["fight"]})");
    fx.write("scenes/fight.json", scene);
    fx.write("resources/Heroes/Hero.json", hero);
    fx.write("resources/Heroes/Foe.json", foe);
  }
  // The problem the check reports, or "" when the content passes.
  std::string problem(std::string* pointer = nullptr) {
    aloft::ContentLibrary content(fx.assets());
    try {
      CheckFighterRosters(content);
    } catch (const aloft::ContentError& e) {
      EXPECT_EQ(e.file(), "scenes/fight.json");
      if (pointer) *pointer = e.pointer();
      return e.problem();
    }
    return "";
  }
  aloft::test::AssetsFixture fx;
};

TEST_F(RosterCheck, ACompleteRosterPasses) {
  write(PlayerTemplate());
  EXPECT_EQ(problem(), "");
}

TEST_F(RosterCheck, APlayerTemplateLackingAPartIsAnError) {
  struct Case {
    const char* drop;
    const char* reported;
  };
  const Case cases[] = {
      {"Animator", "has no Animator"},
      {"playercontroller", "has no playercontroller"},
      {"Blocking", "has no Blocking"},
      {"Chakra_load_Script_player", "has no Chakra_load_Script_player"},
      {"maxChakra", "has no chakra maximum"},
      {"HealthScript", "has no HealthScript"},
      {"HitBox", "has no hit box"},
      {"BlockingShield", "has no shield effect"},
      {"ChakraFx_pos01", "has no glow anchor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    const bool noMaximum = std::string(c.drop) == "maxChakra";
    std::string hero = noMaximum ? PlayerTemplate("", "{}") : PlayerTemplate(c.drop);
    write(hero);
    std::string pointer;
    std::string reported = problem(&pointer);
    EXPECT_NE(reported.find("player template 'Heroes/Hero' " + std::string(c.reported)),
              std::string::npos)
        << reported;
    EXPECT_EQ(pointer, "/objects/2/components/0/fields/CharactersAddressString/1/Player_Address");
  }
}

TEST_F(RosterCheck, AnEnemyTemplateWithoutAHitBoxIsAnError) {
  write(PlayerTemplate(), kEnemyWithoutHitBox);
  std::string pointer;
  EXPECT_EQ(problem(&pointer),
            "enemy template 'Heroes/Foe' has no hit box (a collision_detection "
            "on it or a child)");
  EXPECT_EQ(pointer, "/objects/2/components/0/fields/CharactersAddressString/1/Enemy_Address");
}

TEST_F(RosterCheck, AHeroSwappedIntoTheEnemySideIsAnError) {
  write(PlayerTemplate(), PlayerTemplate());
  EXPECT_EQ(problem(), "enemy template 'Heroes/Foe' is not tagged \"enemy\"");
}

TEST_F(RosterCheck, AMissingTemplateOrSpawnPointIsAnError) {
  write(PlayerTemplate(), kEnemy, FightScene("Heroes/Nobody"));
  std::string pointer;
  EXPECT_EQ(problem(&pointer),
            "no fighter template 'Heroes/Nobody' (resources/Heroes/Nobody.json)");
  EXPECT_EQ(pointer, "/objects/2/components/0/fields/HinchmenS/1/Enemy_Address");

  write(PlayerTemplate(), kEnemy, FightScene("Heroes/Foe", false));
  EXPECT_EQ(problem(&pointer), "the spawner needs the enemy's spawn point");
  EXPECT_EQ(pointer, "/objects/2/components/0/fields/Enemy_pos");
}

}  // namespace

namespace {

// A hero whose animator has only the triggers listed, with these technique fields.
std::string HeroWithTechniques(const std::string& jutsuFields, const std::string& extra = "") {
  std::string hero = PlayerTemplate();
  auto replace = [&](const std::string& from, const std::string& to) {
    hero.replace(hero.find(from), from.size(), to);
  };
  replace(R"({"type": "Animator"})", R"({"type": "Animator", "fields": {"controller": "hero"}})");
  replace(R"({"type": "Player_Special_jutsu"})",
          R"({"type": "Player_Special_jutsu", "fields": )" + jutsuFields + "}" + extra);
  return hero;
}

void WriteHeroAnimator(aloft::test::AssetsFixture& fx, const std::string& triggers) {
  std::string parameters;
  for (std::size_t start = 0; start < triggers.size();) {
    std::size_t end = triggers.find(' ', start);
    if (end == std::string::npos) end = triggers.size();
    parameters += (parameters.empty() ? "" : ", ") + ('"' + triggers.substr(start, end - start)) +
                  R"(": {"type": "trigger"})";
    start = end + 1;
  }
  fx.write("animators/hero.json", R"({"parameters": {)" + parameters + R"(},
    "states": {"idel": {}, "Tranformation": {}}, "defaultState": "idel"})");
}

}  // namespace

TEST_F(RosterCheck, ATechniqueFlagNeedsTheTriggersItSchedulesInTheHerosAnimator) {
  struct Case {
    const char* fields;
    const char* triggers;
    const char* reported;  // "" when the content passes
  };
  const Case cases[] = {
      {R"({"tavrin": true})", "sp jutsu_2 shuriken_shoot Instent_transmission", ""},
      {R"({"tavrin": true})", "jutsu_2 shuriken_shoot Instent_transmission",
       "Player_Special_jutsu.tavrin sets the trigger \"sp\", which animator 'hero' does not have"},
      {R"({"Do_Handsign_On_small_jutsu": true})", "sp jutsu_2 shuriken_shoot Instent_transmission",
       "Player_Special_jutsu.Do_Handsign_On_small_jutsu sets the trigger \"handsign\""},
      // A sprite hero's teleport strike is its teleport animation.
      {R"({"brannok": true})", "sp jutsu_2 shuriken_shoot",
       "Player_Special_jutsu.brannok sets the trigger \"Instent_transmission\""},
      {R"({})", "sp jutsu_2 Instent_transmission",
       "the star throw sets the trigger \"shuriken_shoot\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields + std::string(" / ") + c.triggers);
    write(HeroWithTechniques(c.fields));
    WriteHeroAnimator(fx, c.triggers);
    std::string pointer;
    const std::string reported = problem(&pointer);
    if (!*c.reported) {
      EXPECT_EQ(reported, "");
      continue;
    }
    EXPECT_NE(reported.find("player template 'Heroes/Hero': " + std::string(c.reported)),
              std::string::npos)
        << reported;
    EXPECT_EQ(pointer, "/objects/2/components/0/fields/CharactersAddressString/1/Player_Address");
  }
}

TEST_F(RosterCheck, ASkeletonHeroWithoutItsSkeletonHelperIsAnError) {
  std::string hero = HeroWithTechniques("{}");
  hero.replace(hero.find(R"({"type": "playercontroller"})"), 28,
               R"({"type": "playercontroller", "fields": {"IsSkeleton": true}})");
  write(hero);
  WriteHeroAnimator(fx, "sp jutsu_2 shuriken_shoot Instent_transmission");
  EXPECT_NE(problem().find("has no Skeleton_Animation_Utilities"), std::string::npos);
}
