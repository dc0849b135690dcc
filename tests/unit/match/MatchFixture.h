#pragma once
// A fight stand-in for the match manager's tests: the game state, two fighters holding the
// members the match manager reaches (their own behaviour switched off, so only the match
// manager acts on them), and the match built from the game's own "Fight/Match" template.
// The content is the game's, copied beside a test scene so that restarting has a scene to
// reload.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "combat/collision_detection.h"
#include "combat/collision_detection_Enemy.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/playercontroller.h"
#include "match/GamePlayManeger.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "support/TempDir.h"

namespace matchtest {

inline constexpr float kBaseEnemyStrike = 3;   // DamagePlayer on the enemy's hit box
inline constexpr float kBasePlayerStrike = 2;  // DamageEnemy on the player's hit box
inline constexpr const char* kTestScene = "match test";

class MatchFixture : public ::testing::Test {
 protected:
  MatchFixture();
  ~MatchFixture() override;

  // Creates the fighters and the match after the test has arranged the game state, and runs
  // the first frame (the match manager's start).
  void StartFight();
  void Frames(int count) { engine->runFrames(count); }
  void Seconds(double seconds) { engine->runFrames(static_cast<int>(seconds * 60 + 0.5)); }
  // Presses a button of the match's template by its path under "Match".
  void Click(const std::string& path);
  aloft::GameObject& Object(const std::string& path);  // under "Match"
  bool Shown(const std::string& path) { return Object(path).isShown(); }
  bool SwitchingTo(const std::string& scene);  // after the frame that switched
  // The save file as it is on disk.
  aloft::GamaData Saved();

  // Game-state presets.
  void Versus();
  void Story(int level);
  void Tournament(int stage);
  void Practice();
  void Difficulty(const std::string& name);

  // Set before StartFight: the enemy strikes through the simpler hit box alone.
  bool simpleEnemyHitBox = false;

  aloft::test::TempDir tmp;
  std::unique_ptr<aloft::Engine> engine;
  GameManager* game = nullptr;

  HealthScript* playerHealth = nullptr;
  playercontroller* controller = nullptr;
  Chakra_load_Script_player* chakra = nullptr;
  collision_detection* playerHitBox = nullptr;
  aloft::Animator* playerAnimator = nullptr;
  aloft::Slider* healthBar = nullptr;
  aloft::Slider* chakraBar = nullptr;
  aloft::Text* chakraText = nullptr;

  Enemy_Health_Script* enemyHealth = nullptr;
  universal_anemy_attck* ai = nullptr;
  collision_detection* enemyHitBox = nullptr;  // null with the simpler hit box
  aloft::Animator* enemyAnimator = nullptr;

  GamePlayManeger* match = nullptr;
};

}  // namespace matchtest
