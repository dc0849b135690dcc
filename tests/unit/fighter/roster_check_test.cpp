// The start-up check of the roster and the spawner: every hero and henchman the roster holds
// must name templates that exist and carry the parts the fighters' code relies on, a skeleton
// and portrait that match them, and the scenes must not keep lists of their own. Each error
// names the file, the place in it and the problem.
#include <gtest/gtest.h>

#include <string>

#include "fighter/player/FighterRosterCheck.h"
#include "menu/Roster.h"
#include "platform/content/ContentLibrary.h"
#include "state/GameManager.h"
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
      R"({"name": "Body", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": "hero"}}]})",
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

std::string EnemyTemplate(bool hitBox = true, const std::string& skeleton = "hero") {
  return std::string(R"({"object": {"name": "Foe", "tag": "enemy", "components": [
    {"type": "Rigidbody2D"}, {"type": "Animator"}, {"type": "universal_anemy_attck"},
    {"type": "Chakra_load_Script"}, {"type": "Enemy_Health_Script"}],
  "children": [)") +
         (hitBox ? R"({"name": "HitBox", "components": [{"type": "collision_detection"}]}, )"
                 : "") +
         R"({"name": "Body", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": ")" +
         skeleton + R"("}}]}]}})";
}

// A fight scene with a spawner; `extra` adds fields to it.
std::string FightScene(bool enemySpawnPoint = true, const std::string& extra = "") {
  return std::string(R"({"objects": [
    {"name": "Player_pos"}, {"name": "Enemy_pos"},
    {"name": "Spawner", "components": [{"type": "sp_p", "fields": {
      "Player_pos": {"object": "Player_pos"})") +
         (enemySpawnPoint ? R"(, "Enemy_pos": {"object": "Enemy_pos"})" : "") + extra + "}}]}]}";
}

// Hero 1 and one henchman entry; `hero` replaces the hero's record.
std::string Heroes(const std::string& hero = "") {
  return R"({"heroes": [)" +
         (hero.empty() ? std::string(R"({"index": 1, "name": "Hero", "skeleton": "hero",
            "portrait": "portrait/hero", "player": "Heroes/Hero", "enemy": "Heroes/Foe"})")
                       : hero) +
         "]}";
}

std::string Henchmen(const std::string& enemy = "Heroes/Foe") {
  return R"({"henchmen": [{"entry": 1, "name": "Henchman", "enemy": ")" + enemy + R"("}]})";
}

class RosterCheck : public ::testing::Test {
 protected:
  RosterCheck() { write(); }
  void write(const std::string& hero = PlayerTemplate(), const std::string& foe = EnemyTemplate(),
             const std::string& scene = FightScene(), const std::string& heroes = Heroes(),
             const std::string& henchmen = Henchmen()) {
    fx.write("build.json", R"({"scenes": ["fight"]})");
    fx.write("scenes/fight.json", scene);
    fx.write("resources/Heroes/Hero.json", hero);
    fx.write("resources/Heroes/Foe.json", foe);
    fx.write("skeletons/hero.json", "{}");
    fx.write("skeletons/other.json", "{}");
    fx.write("pictures/portrait.json", R"({"shapes": [], "figure": {}})");
    fx.write("roster/heroes.json", heroes);
    fx.write("roster/henchmen.json", henchmen);
  }
  // "file: pointer: problem" of the error the check stops with, or "" when the content passes.
  std::string error() {
    aloft::ContentLibrary content(fx.assets());
    try {
      CheckFighterRosters(content);
    } catch (const aloft::ContentError& e) {
      return e.what();
    }
    return "";
  }
  aloft::test::AssetsFixture fx;
};

TEST_F(RosterCheck, ACompleteRosterPasses) { EXPECT_EQ(error(), ""); }

TEST_F(RosterCheck, APlayerTemplateLackingAPartIsAnErrorAtItsRosterEntry) {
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
    write(noMaximum ? PlayerTemplate("", "{}") : PlayerTemplate(c.drop));
    const std::string reported = error();
    EXPECT_EQ(reported.rfind("roster/heroes.json: /heroes/0/player: player template "
                             "'Heroes/Hero' " +
                                 std::string(c.reported),
                             0),
              0u)
        << reported;
  }
}

TEST_F(RosterCheck, BrokenEntriesAreErrorsNamingTheirPlace) {
  struct Case {
    const char* what;
    std::string heroes, henchmen;
    std::string reported;
  };
  const std::string tail =
      R"("portrait": "portrait/hero", "player": "Heroes/Hero", "enemy": "Heroes/Foe")";
  const Case cases[] = {
      {"index 0", Heroes(R"({"index": 0, "name": "Nobody", "skeleton": "hero", )" + tail + "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/index: index 0 means no hero; heroes are 1 to 40"},
      {"index 41", Heroes(R"({"index": 41, "name": "Far", "skeleton": "hero", )" + tail + "}"),
       Henchmen(), "roster/heroes.json: /heroes/0/index: hero index 41 is outside 1 to 40"},
      {"twice",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", )" + tail +
              R"(}, {"index": 1, "name": "B", "skeleton": "hero", )" + tail + "}"),
       Henchmen(), "roster/heroes.json: /heroes/1: hero 1 is listed twice"},
      {"no name", Heroes(R"({"index": 1, "skeleton": "hero", )" + tail + "}"), Henchmen(),
       "roster/heroes.json: /heroes/0: needs \"name\""},
      {"unknown key",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", "colour": 3, )" + tail + "}"),
       Henchmen(), "roster/heroes.json: /heroes/0/colour: unknown key"},
      {"price type",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", "price_Type": "GOLD", )" + tail +
              "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/price_Type: expected \"COIN\", \"GEMS\" or \"VIDEO_ADS\" "
       "(or no price type for a hero every new save owns), got \"GOLD\""},
      {"a hero a new save lacks, without a price",
       Heroes(R"({"index": 5, "name": "A", "skeleton": "hero", )" + tail + "}"), Henchmen(),
       "roster/heroes.json: /heroes/0: hero 5 starts locked on a new save, so it needs a price "
       "(\"price_Type\")"},
      {"a price of nothing",
       Heroes(R"({"index": 4, "name": "A", "skeleton": "hero", "price_Type": "COIN", )" + tail +
              "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/Price_Amount: a hero sold for COIN needs a price above 0"},
      {"a video hero without its count key",
       Heroes(R"({"index": 5, "name": "A", "skeleton": "hero", "price_Type": "VIDEO_ADS",
                  "Price_Amount": 3, "buttonId": 12, )" +
              tail + "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/0: a hero sold for videos needs \"countKey\", the setting "
       "that counts its videos"},
      {"a count key on a coin hero",
       Heroes(R"({"index": 4, "name": "A", "skeleton": "hero", "price_Type": "COIN",
                  "Price_Amount": 3, "countKey": "A", )" +
              tail + "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/countKey: only a hero sold for videos (\"VIDEO_ADS\") "
       "counts watched videos"},
      {"a count key twice",
       Heroes(R"({"index": 5, "name": "A", "skeleton": "hero", "price_Type": "VIDEO_ADS",
                  "Price_Amount": 3, "countKey": "YESKAR", "buttonId": 12, )" +
              tail +
              R"(}, {"index": 6, "name": "B", "skeleton": "hero", "price_Type": "VIDEO_ADS",
                  "Price_Amount": 4, "countKey": "YESKAR", "buttonId": 13, )" +
              tail + "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/1/countKey: count key \"YESKAR\" is already hero 5's"},
      {"an advert id twice",
       Heroes(R"({"index": 5, "name": "A", "skeleton": "hero", "price_Type": "VIDEO_ADS",
                  "Price_Amount": 3, "countKey": "A", "buttonId": 12, )" +
              tail +
              R"(}, {"index": 6, "name": "B", "skeleton": "hero", "price_Type": "VIDEO_ADS",
                  "Price_Amount": 4, "countKey": "B", "buttonId": 12, )" +
              tail + "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/1/buttonId: advert id entry 12 is already hero 5's"},
      {"a preview slot twice",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", "previewSlot": 3, )" + tail +
              R"(}, {"index": 2, "name": "B", "skeleton": "hero", "previewSlot": 3, )" + tail +
              "}"),
       Henchmen(), "roster/heroes.json: /heroes/1/previewSlot: preview slot 3 is already hero 1's"},
      {"a preview slot past the ten",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", "previewSlot": 11, )" + tail + "}"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/previewSlot: preview slot 11 is outside 1 to 10 (0 or none: "
       "the generic preview)"},
      {"a missing hero template",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", "portrait": "portrait/hero",
                  "player": "Heroes/Gone", "enemy": "Heroes/Foe"})"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/player: no player template 'Heroes/Gone' "
       "(resources/Heroes/Gone.json)"},
      {"missing skeleton",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "ghost", )" + tail + "}"), Henchmen(),
       "roster/heroes.json: /heroes/0/skeleton: no skeleton 'ghost' (skeletons/ghost.json)"},
      {"another hero's portrait",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "hero", "portrait": "portrait/other",
                  "player": "Heroes/Hero", "enemy": "Heroes/Foe"})"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/portrait: portrait 'portrait/other' shows the skeleton "
       "'other', but the fighter is 'hero'"},
      {"a template of another figure",
       Heroes(R"({"index": 1, "name": "A", "skeleton": "other", "portrait": "portrait/other",
                  "player": "Heroes/Hero", "enemy": "Heroes/Foe"})"),
       Henchmen(),
       "roster/heroes.json: /heroes/0/player: player template 'Heroes/Hero' draws the skeleton "
       "'hero', but the roster says 'other'"},
      {"a henchman entry out of range", Heroes(),
       R"({"henchmen": [{"entry": 18, "name": "H", "enemy": "Heroes/Foe"}]})",
       "roster/henchmen.json: /henchmen/0/entry: henchman entry 18 is outside 1 to 17"},
      {"a missing henchman template", Heroes(), Henchmen("Heroes/Nobody"),
       "roster/henchmen.json: /henchmen/0/enemy: no enemy template 'Heroes/Nobody' "
       "(resources/Heroes/Nobody.json)"},
      {"no heroes", R"({"heroes": []})", Henchmen(),
       "scenes/fight.json: /objects/2/components/0/fields/count: the spawner creates the "
       "selected hero, but roster/heroes.json lists no heroes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(PlayerTemplate(), EnemyTemplate(), FightScene(), c.heroes, c.henchmen);
    EXPECT_EQ(error(), c.reported);
  }
}

TEST_F(RosterCheck, EnemyTemplatesNeedTheirPartsAndTheirSide) {
  write(PlayerTemplate(), EnemyTemplate(false));
  EXPECT_EQ(error(),
            "roster/heroes.json: /heroes/0/enemy: enemy template 'Heroes/Foe' has no hit box (a "
            "collision_detection on it or a child)");
  write(PlayerTemplate(), PlayerTemplate());
  EXPECT_EQ(error(),
            "roster/heroes.json: /heroes/0/enemy: enemy template 'Heroes/Foe' is not tagged "
            "\"enemy\"");
}

TEST_F(RosterCheck, ScenesKeepNoRosterListsOfTheirOwnAndSpawnersNeedTheirSpawnPoints) {
  write(PlayerTemplate(), EnemyTemplate(), FightScene(false));
  EXPECT_EQ(error(),
            "scenes/fight.json: /objects/2/components/0/fields/Enemy_pos: the spawner needs the "
            "enemy's spawn point");
  write(
      PlayerTemplate(), EnemyTemplate(),
      FightScene(true, R"(, "CharactersAddressString": [{}, {"Player_Address": "Heroes/Hero"}])"));
  EXPECT_EQ(error(),
            "scenes/fight.json: /objects/2/components/0/fields/CharactersAddressString: the "
            "spawner's heroes come from roster/heroes.json; a scene does not list them");
  write();
  fx.write("resources/Fight/Match.json", R"({"object": {"name": "Match", "children": [
    {"name": "HUD", "components": [{"type": "GamePlayManeger",
                                    "fields": {"characterDp": ["", "portrait/hero"]}}]}]}})");
  EXPECT_EQ(error(),
            "resources/Fight/Match.json: /object/children/0/components/0/fields/characterDp: the "
            "fight's portraits come from roster/heroes.json; content does not list them");
}

TEST(Roster, BuildsEveryListByIndexAndNamesTheIndicesItHolds) {
  Roster roster;
  for (int index : {1, 2, 3, 7, 9, 10}) {
    RosterHero h;
    h.index = index;
    h.name = "Hero " + std::to_string(index);
    h.portrait = "portrait/hero_" + std::to_string(index);
    h.playerTemplate = "P" + std::to_string(index);
    h.enemyTemplate = "E" + std::to_string(index);
    h.price_Type = "GEMS";
    roster.heroes.push_back(h);
  }
  RosterHenchman first{1, "First", "Foe/1", "portrait/a", "easy"};
  RosterHenchman last{17, "Last", "Foe/17", "portrait/b", ""};
  roster.henchmen = {first, last};

  EXPECT_EQ(roster.heroIndices(), "1-3, 7, 9-10");
  EXPECT_EQ(roster.refusal(7), "");
  EXPECT_EQ(roster.refusal(0), "hero 0 means no hero; the roster holds heroes 1-3, 7, 9-10");
  EXPECT_EQ(roster.refusal(41), "the roster has no hero 41; the roster holds heroes 1-3, 7, 9-10");
  EXPECT_EQ(roster.refusal(5), "the roster has no hero 5; the roster holds heroes 1-3, 7, 9-10");
  EXPECT_EQ(Roster{}.refusal(1), "the roster has no hero 1; the roster holds heroes none");

  const auto spawner = roster.spawnerHeroes();
  ASSERT_EQ(spawner.size(), 11u);
  EXPECT_EQ(spawner[7].Player_Address, "P7");
  EXPECT_EQ(spawner[7].Enemy_Address, "E7");
  EXPECT_EQ(spawner[7].number, "7");
  EXPECT_EQ(spawner[5].Player_Address, "");  // a gap creates nothing
  EXPECT_EQ(spawner[0].Player_Address, "");

  const auto portraits = roster.portraits();
  ASSERT_EQ(portraits.size(), 11u);
  EXPECT_EQ(portraits[9].name, "portrait/hero_9");
  EXPECT_TRUE(portraits[4].empty());

  const auto info = roster.characterInfo();
  ASSERT_EQ(info.size(), 11u);
  EXPECT_EQ(info[10].name, "Hero 10");
  EXPECT_EQ(info[10].price_Type, "GEMS");
  EXPECT_EQ(info[10].CharacterDP.name, "portrait/hero_10");

  const auto henchmen = roster.spawnerHenchmen();
  ASSERT_EQ(henchmen.size(), 18u);
  EXPECT_EQ(henchmen[17].Enemy_Address, "Foe/17");
  EXPECT_EQ(henchmen[9].Enemy_Address, "");

  // Every henchman index takes its block's portrait and difficulty: 1-13 entry 1, 145-160 the
  // last.
  const auto records = roster.henchmanRecords();
  ASSERT_EQ(records.size(), 161u);
  EXPECT_EQ(records[13].Ch_DP.name, "portrait/a");
  EXPECT_TRUE(records[13].easy);
  EXPECT_EQ(records[14].Ch_DP.name, "");
  EXPECT_EQ(records[145].Ch_DP.name, "portrait/b");
  EXPECT_FALSE(records[160].easy || records[160].normal || records[160].hard ||
               records[160].imposible);
}

TEST(Roster, TheGamesOwnRosterHoldsTheWholeCastWithItsFixedIndices) {
  aloft::ContentLibrary content(ALOFT_SOURCE_DIR "/assets");
  const Roster roster = CheckRoster(content);
  EXPECT_EQ(roster.heroIndices(), "1-40");
  EXPECT_EQ(roster.hero(1)->name, "Tavrin");
  EXPECT_EQ(roster.henchmen.size(), 17u);

  // A new save owns exactly the heroes sold for nothing: 1-3, 8, 10, 11, 15, 25 and 31-40.
  for (const RosterHero& h : roster.heroes) {
    SCOPED_TRACE(h.name);
    EXPECT_EQ(h.price_Type.empty(), GameManager::HeroUnlockedOnFreshSave(h.index));
    EXPECT_EQ(h.price_Type.empty(), h.Price_Amount == 0);
  }
  // Hero 4 is the calendar's day-7 reward: a hero a new save lacks, and the cheapest one.
  ASSERT_EQ(roster.hero(4)->price_Type, "COIN");
  for (const RosterHero& h : roster.heroes)
    if (h.price_Type == "COIN") {
      EXPECT_GE(h.Price_Amount, roster.hero(4)->Price_Amount) << h.name;
    }

  struct Video {
    int index;
    const char* key;
    int buttonId, unlockPanelSlot;
  };
  const Video videos[] = {{5, "YESKAR", 12, 2},  {6, "SELVANE", 13, 3}, {16, "CORVETH", 14, 0},
                          {22, "TALLUM", 15, 0}, {29, "MORLEK", 16, 8}, {30, "D", 17, 1}};
  int videoHeroes = 0;
  for (const RosterHero& h : roster.heroes) videoHeroes += h.price_Type == "VIDEO_ADS";
  EXPECT_EQ(videoHeroes, 6);
  for (const Video& v : videos) {
    SCOPED_TRACE(v.key);
    const RosterHero* h = roster.videoHero(v.key);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->index, v.index);
    EXPECT_EQ(h->price_Type, "VIDEO_ADS");
    EXPECT_GT(h->Price_Amount, 0);
    EXPECT_EQ(h->buttonId, v.buttonId);
    EXPECT_EQ(h->unlockPanelSlot, v.unlockPanelSlot);
  }
  const std::pair<int, int> previews[] = {{5, 2},  {6, 3},  {7, 6},  {12, 10}, {13, 5},
                                          {19, 9}, {21, 4}, {24, 7}, {29, 8},  {30, 1}};
  int withSlot = 0;
  for (const RosterHero& h : roster.heroes) withSlot += h.previewSlot > 0;
  EXPECT_EQ(withSlot, 10);
  for (auto [index, slot] : previews) EXPECT_EQ(roster.hero(index)->previewSlot, slot) << index;

  // Every story henchman has its name, its block's portrait and one difficulty.
  const auto records = roster.henchmanRecords();
  ASSERT_EQ(records.size(), 161u);
  EXPECT_EQ(records[52].Name, "ninja_MIDREL52");
  EXPECT_EQ(records[53].Name, "Special_warrior53");
  // Each portrait shows the henchman in the skin its fight gives it.
  EXPECT_EQ(records[13].Ch_DP.name, "portrait/henchman/hair_13");
  EXPECT_EQ(records[14].Ch_DP.name, "portrait/henchman/hair_1");
  EXPECT_EQ(records[160].Ch_DP.name, "portrait/henchman/hair_16");
  for (int i = 1; i <= 160; ++i) {
    const Hinchmen_Scripts& r = records[static_cast<std::size_t>(i)];
    EXPECT_FALSE(r.Ch_DP.empty()) << i;
    EXPECT_EQ(r.easy + r.normal + r.hard + r.imposible, 1) << i;
  }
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
    const std::string reported = error();
    if (!*c.reported) {
      EXPECT_EQ(reported, "");
      continue;
    }
    EXPECT_EQ(reported.rfind("roster/heroes.json: /heroes/0/player: player template "
                             "'Heroes/Hero': " +
                                 std::string(c.reported),
                             0),
              0u)
        << reported;
  }
}

TEST_F(RosterCheck, ASkeletonHeroWithoutItsSkeletonHelperIsAnError) {
  std::string hero = HeroWithTechniques("{}");
  hero.replace(hero.find(R"({"type": "playercontroller"})"), 28,
               R"({"type": "playercontroller", "fields": {"IsSkeleton": true}})");
  write(hero);
  WriteHeroAnimator(fx, "sp jutsu_2 shuriken_shoot Instent_transmission");
  EXPECT_NE(error().find("has no Skeleton_Animation_Utilities"), std::string::npos);
}
