// The fighter templates as content: every hero carries what the fighters' code needs, and a
// template that lacks a part (its animator, its hit box, a trigger on the hit box) stops the
// game at load with a content error instead of failing quietly in a fight.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/sim/GameSession.h"
#include "combat/HitBoxCheck.h"
#include "combat/circal_collider_enable_and_disable.h"
#include "combat/collision_detection.h"
#include "fighter/player/FighterRosterCheck.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "support/AssetsFixture.h"
#include "support/TempDir.h"

using aloft::GameObject;

namespace {

const char* const kHeroes[] = {"Tavrin", "Palmyr", "Hestan", "Brannok"};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string ReadAsset(const std::string& relative) {
  std::ifstream in(ALOFT_SOURCE_DIR "/assets/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's own fighter template with one line taken out (or changed).
std::string GenericPlayerWith(const std::string& from, const std::string& to) {
  std::string text = ReadAsset("resources/Fighters/Generic Player.json");
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(FighterTemplatesTest, EveryHeroHasItsPartsAHitBoxTheStrikesSwitchAndItsOwnLook) {
  aloft::test::TempDir data;
  aloft::Engine engine(aloft::EngineConfig{ALOFT_SOURCE_DIR "/assets", data.path()});
  aloft::ContentLibrary& content = engine.content();
  for (const char* hero : kHeroes) {
    SCOPED_TRACE(hero);
    const GameObject& player = content.resource(std::string("Fighters/") + hero + "/Player");
    const GameObject& enemy = content.resource(std::string("Fighters/") + hero + "/Enemy");
    EXPECT_STREQ(MissingPlayerPart(player), "");
    EXPECT_STREQ(MissingEnemyPart(enemy), "");
    for (const GameObject* f : {&player, &enemy}) {
      EXPECT_EQ(BrokenHitBox(*f), "");
      // Each hero's own animator extends the fighters' shared one with its techniques; the
      // enemy has its own graph, since the player's fires player-only operations.
      const std::string& controller = f->getComponent<aloft::Animator>()->controller;
      if (f == &player)
        EXPECT_EQ(controller, "player_" + Lower(hero));
      else
        EXPECT_EQ(controller.rfind("enemy", 0), 0u) << controller;
      EXPECT_TRUE(f->getComponent<circal_collider_enable_and_disable>());
      // The strikes switch the first circle collider: the hit box's, off until a strike.
      auto* circle = f->getComponentInChildren<aloft::CircleCollider2D>(true);
      ASSERT_TRUE(circle);
      EXPECT_TRUE(circle->gameObject().getComponent<collision_detection>());
      EXPECT_TRUE(circle->isTrigger);
      EXPECT_FALSE(circle->enabled());
      EXPECT_TRUE(f->findChild("Body"));
    }
    auto* box = player.getComponentInChildren<collision_detection>(true);
    EXPECT_TRUE(box->isPlayer);
    EXPECT_TRUE(enemy.getComponentInChildren<collision_detection>(true)->isEnemy);
  }
  EXPECT_TRUE(content.resource("Hit_Atk").getComponent<aloft::ParticleSystem>());
}

class BrokenFighterTest : public ::testing::Test {
 protected:
  // A one-hero roster whose player template is `playerTemplate`.
  void writeGame(const std::string& playerTemplate) {
    fx.write("build.json", R"({"scenes": ["fight"]})");
    fx.write("animators/fighter.json", ReadAsset("animators/fighter.json"));
    fx.write("resources/Fighters/Generic Player.json", playerTemplate);
    fx.write("resources/Fighters/Generic Enemy.json",
             ReadAsset("resources/Fighters/Generic Enemy.json"));
    // What the player template's techniques and looks name.
    for (const char* path :
         {"resources/speedline bg.json", "resources/Fighters/Projectiles/Player Star.json",
          "resources/Fighters/Effects/Star Burst.json",
          "resources/Fighters/Effects/Transformation Aura.json",
          "resources/Fighters/Effects/Transformation Lightning.json"})
      fx.write(path, ReadAsset(path));
    // What the fighters reach in the scene: the bars and texts, the cameras, the hit spark.
    for (const char* file : {"resources/Fight/Bars.json", "resources/Hit_Atk.json",
                             "animators/warning line.json", "pictures/star.json"})
      fx.write(file, ReadAsset(file));
    for (const auto& glow :
         std::filesystem::directory_iterator(ALOFT_SOURCE_DIR "/assets/resources/ChakraEffect"))
      fx.write("resources/ChakraEffect/" + glow.path().filename().string(),
               ReadAsset("resources/ChakraEffect/" + glow.path().filename().string()));
    // And what the enemy template's graph, launcher and transformation name.
    fx.write("animators/enemy.json", ReadAsset("animators/enemy.json"));
    for (const char* part :
         {"Projectiles/Fire Ball", "Projectiles/Great Fire Ball", "Projectiles/Enemy Star",
          "Effects/Fire Blast", "Effects/Enemy Awakening", "Effects/Enemy Electricity"}) {
      const std::string path = std::string("resources/Fighters/") + part + ".json";
      fx.write(path, ReadAsset(path));
    }
    fx.write("scenes/fight.json", R"({"objects": [
      {"name": "P"}, {"name": "E"}, {"name": "Camera", "tag": "MainCamera01"},
      {"name": "Dolly", "tag": "PlayerDolyCamera"},
      {"name": "Bars", "template": "Fight/Bars"},
      {"name": "Spawner", "components": [{"type": "sp_p", "fields": {
        "count": 1, "Player_pos": {"object": "P"}, "Enemy_pos": {"object": "E"}}}]}]})");
    fx.write("roster/heroes.json", R"({"heroes": [
      {"index": 1, "name": "Hero", "portrait": "star",
       "player": "Fighters/Generic Player", "enemy": "Fighters/Generic Enemy"}]})");
  }
  // The content error that validating the game stops with ("" when it validates).
  std::string loadError() {
    aloft::Engine engine(aloft::EngineConfig{fx.assets(), fx.data()});
    try {
      aloft::ValidateContent(engine);
    } catch (const aloft::ContentError& e) {
      return e.what();
    }
    return "";
  }
  aloft::test::AssetsFixture fx;
};

TEST_F(BrokenFighterTest, TheGamesOwnTemplatesValidate) {
  writeGame(ReadAsset("resources/Fighters/Generic Player.json"));
  EXPECT_EQ(loadError(), "");
}

TEST_F(BrokenFighterTest, MissingOrBrokenPartsAreContentErrorsAtLoad) {
  struct Case {
    const char* what;
    std::string from, to;
    const char* error;
  };
  const Case cases[] = {
      {"no animator", R"({"type": "Animator", "fields": {"controller": "fighter"}},)", "",
       "has no Animator"},
      {"a solid hit box", R"("isTrigger": true, "radius": 0.5)",
       R"("isTrigger": false, "radius": 0.5)", "must be a trigger"},
      {"a star that does not exist", "Fighters/Projectiles/Player Star",
       "Fighters/Projectiles/No Star",
       "Generic Player.json: /object/components/7/fields/shurikenProjectile: no template "
       "'Fighters/Projectiles/No Star'"},
      {"an effect object that does not exist", R"({"object": "Generic Player/Teleport flash"})",
       R"({"object": "Generic Player/Flash"})",
       "/fields/It: no object 'Generic Player/Flash' in this file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeGame(GenericPlayerWith(c.from, c.to));
    const std::string error = loadError();
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // The hit box child as a whole left out.
  std::string text = ReadAsset("resources/Fighters/Generic Player.json");
  const auto from = text.find(R"({"name": "HitBox")");
  const auto to = text.find(R"({"name": "BlockingShield")");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  text.erase(from, to - from);
  writeGame(text);
  const std::string error = loadError();
  // The strike clips move the hit box, so the animator check is the first to miss it.
  EXPECT_EQ(error,
            "resources/Fighters/Generic Player.json: /object/components/2: object 'Generic "
            "Player': controller 'fighter' moves the child 'HitBox' in state 'attack_1', which "
            "this object does not have (animators/fighter.json)");
}

TEST_F(BrokenFighterTest, AnEnemyGraphOrLauncherWithAGapIsAContentErrorAtLoad) {
  const std::string player = ReadAsset("resources/Fighters/Generic Player.json");
  const std::string graph = ReadAsset("animators/enemy.json");
  const std::string enemy = ReadAsset("resources/Fighters/Generic Enemy.json");
  struct Case {
    const char* what;
    std::string file, from, to;
    const char* error;
  };
  const Case cases[] = {
      {"a bool the loop sets", "animators/enemy.json", R"("xx": {)", R"("xx_gone": {)",
       R"(animators/enemy.json: /parameters: no bool "xx")"},
      // The hit reactions declare the states they play, so the general animator check is the
      // first to miss it.
      {"a state the hit reactions play", "animators/enemy.json", R"("E_H4": {)",
       R"("E_H4_gone": {)",
       "plays the state 'E_H4' on the animator of 'Generic Enemy', whose controller 'enemy' has "
       "no such state (animators/enemy.json)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeGame(player);
    const std::string& source = c.file == "animators/enemy.json" ? graph : enemy;
    std::string changed = source;
    const auto at = changed.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    changed.replace(at, c.from.size(), c.to);
    fx.write(c.file, changed);
    const std::string error = loadError();
    EXPECT_NE(error, "");
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // A launcher whose star field is left out entirely.
  writeGame(player);
  std::string text = enemy;
  const std::string star =
      R"(,
      "shuriken_projectile": {"resource": "Fighters/Projectiles/Enemy Star"})";
  const auto at = text.find(star);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, star.size());
  fx.write("resources/Fighters/Generic Enemy.json", text);
  const std::string error = loadError();
  EXPECT_NE(error.find("resources/Fighters/Generic Enemy.json"), std::string::npos) << error;
  EXPECT_NE(error.find("/fields/shuriken_projectile"), std::string::npos) << error;
  EXPECT_NE(error.find("no projectile template"), std::string::npos) << error;
}

}  // namespace
