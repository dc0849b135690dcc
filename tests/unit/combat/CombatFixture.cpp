/*
 * Builds a small fight in a real engine from the game's assets and holds plain pointers to its
 * parts for the tests to reach. The constructor creates only the engine, with a temporary data
 * folder; spawn() makes the scene, so it must run before an accessor or plays() follows those
 * pointers. The pointed-to objects belong to the engine, and a pointer is no longer valid once a
 * test destroys its object.
 */
#include "unit/combat/CombatFixture.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Reflection.h"

using aloft::GameObject;

namespace combattest {

namespace {
// Engine parts and the combat components always run; everything else only when asked.
bool AlwaysRuns(std::string_view type) {
  static const char* const kTypes[] = {"Transform",
                                       "Rigidbody2D",
                                       "BoxCollider2D",
                                       "CircleCollider2D",
                                       "Animator",
                                       "ParticleSystem",
                                       "SkeletonAnimation",
                                       "HealthScript",
                                       "Enemy_Health_Script",
                                       "collision_detection",
                                       "circal_collider_enable_and_disable"};
  return std::any_of(std::begin(kTypes), std::end(kTypes),
                     [&](const char* t) { return type == t; });
}

// Walks the fighter and its children recursively, because parts such as the hit box sit on child
// objects with components of their own. A component is only disabled, not removed, so a test can
// still fetch it and read or set its fields.
void SwitchOffAllBut(GameObject& o, std::initializer_list<const char*> running) {
  for (const auto& c : o.components()) {
    const std::string& type = c->typeInfo().name;
    const bool asked =
        std::any_of(running.begin(), running.end(), [&](const char* t) { return type == t; });
    if (!AlwaysRuns(type) && !asked) c->setEnabled(false);
  }
  for (const auto& child : o.children()) SwitchOffAllBut(*child, running);
}
}  // namespace

CombatFixture::CombatFixture()
    : engine(aloft::EngineConfig{ALOFT_SOURCE_DIR "/assets", data.path()}) {}

CombatFixture::~CombatFixture() {
  // The sound holder publishes itself; the next test must not hear this one's.
  Player_and_Enemy_sounder_holder_script::Instance = nullptr;
}

GameObject& CombatFixture::fighter(const char* resource, aloft::Vec2 at,
                                   std::initializer_list<const char*> running) {
  GameObject& f = engine.instantiate(engine.content().resource(resource), {at.x, at.y, 0}, 0);
  SwitchOffAllBut(f, running);
  return f;
}

void CombatFixture::spawn(aloft::Vec2 playerAt, aloft::Vec2 enemyAt,
                          std::initializer_list<const char*> running) {
  GameObject& cam = engine.createObject("Main Camera");
  cam.setTag("MainCamera01");
  camera_ = &cam.addComponent<cameraCS>();
  camera_->setEnabled(false);
  GameObject& dolly = engine.createObject("Player dolly camera");
  dolly.setTag("PlayerDolyCamera");
  // The sounds and both bars are made before the fighters, so they exist when the fighters'
  // components start in the frame run at the end.
  sounds_ = &engine.createObject("Sounds").addComponent<Player_and_Enemy_sounder_holder_script>();
  playerBar_ = &engine.createObject("Player health bar").addComponent<aloft::Slider>();
  enemyBar_ = &engine.createObject("Enemy health bar").addComponent<aloft::Slider>();
  player_ = &fighter("Fighters/Tavrin/Player", playerAt, running);
  enemy_ = &fighter("Fighters/Palmyr/Enemy", enemyAt, running);
  frames(1);
}

// Reads the first entry with that name. An unknown name and an entry without a source both give 0,
// so a misspelt name looks like a sound that never started.
int CombatFixture::plays(const std::string& sound) const {
  for (const auto& s : sounds_->sound)
    if (s.Name == sound) return s.Source ? s.Source->playCount : 0;
  return 0;
}

collision_detection& CombatFixture::playerHitBox() const {
  return *player_->findChild("HitBox")->getComponent<collision_detection>();
}

collision_detection& CombatFixture::enemyHitBox() const {
  return *enemy_->findChild("HitBox")->getComponent<collision_detection>();
}

}  // namespace combattest
