#pragma once
// A small fight for the combat tests: two heroes made from the game's own fighter templates,
// the main and the player's dolly camera, the fight sounds and the two health bars. Only the
// components a test names run; the rest of each fighter is switched off, so a test sees the hit
// boxes, health and melee on their own.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Widgets.h"
#include "presentation/Player_and_Enemy_sounder_holder_script.h"
#include "presentation/cameraCS.h"
#include "support/TempDir.h"

namespace combattest {

inline constexpr double kFrame = 1.0 / 60.0;
// One frame of this length runs exactly one physics step of the default length.
inline constexpr double kStepFrame = 0.02;

class CombatFixture : public ::testing::Test {
 protected:
  CombatFixture();
  ~CombatFixture() override;

  // Creates the camera, the bars and both fighters at these points, then runs one frame so
  // their components start. `running` names the fighter components that keep running.
  void spawn(aloft::Vec2 playerAt = {0, 0}, aloft::Vec2 enemyAt = {3, 0},
             std::initializer_list<const char*> running = {});

  aloft::GameObject& player() const { return *player_; }
  aloft::GameObject& enemy() const { return *enemy_; }
  collision_detection& playerHitBox() const;
  collision_detection& enemyHitBox() const;
  template <class T>
  T& onPlayer() const {
    return *player_->getComponent<T>();
  }
  template <class T>
  T& onEnemy() const {
    return *enemy_->getComponent<T>();
  }
  aloft::Animator& playerAnim() const { return onPlayer<aloft::Animator>(); }
  aloft::Animator& enemyAnim() const { return onEnemy<aloft::Animator>(); }
  aloft::Slider& playerBar() const { return *playerBar_; }
  aloft::Slider& enemyBar() const { return *enemyBar_; }
  cameraCS& camera() const { return *camera_; }
  // How often the fight sound of that name has started.
  int plays(const std::string& sound) const;

  // A strike of the player's hit box landing on the enemy, and the other way round.
  void playerStrikes() { playerHitBox().onTriggerEnter(enemy()); }
  void enemyStrikes() { enemyHitBox().onTriggerEnter(player()); }
  void frames(int n, double dt = kFrame) { engine.runFrames(n, dt); }

  aloft::test::TempDir data;
  aloft::Engine engine;

 private:
  aloft::GameObject& fighter(const char* resource, aloft::Vec2 at,
                             std::initializer_list<const char*> running);
  aloft::GameObject* player_ = nullptr;
  aloft::GameObject* enemy_ = nullptr;
  aloft::Slider* playerBar_ = nullptr;
  aloft::Slider* enemyBar_ = nullptr;
  cameraCS* camera_ = nullptr;
  Player_and_Enemy_sounder_holder_script* sounds_ = nullptr;
};

}  // namespace combattest
