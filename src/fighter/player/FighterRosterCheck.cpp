/*
 * Stops the start-up with a content error when a spawner or a fighter template is incomplete. A
 * validator registered at program load calls CheckFighterRosters, which gets the roster and then
 * walks the scenes of the build list and the templates under resources. CheckTree goes through
 * each object tree and hands its spawners to CheckSpawner, which reports through SpawnerCheck. The
 * first problem throws, so later ones show up only after it is solved.
 */
#include "fighter/player/FighterRosterCheck.h"

#include <string>

#include "combat/Enemy_Health_Script.h"
#include "combat/HealthScript.h"
#include "combat/collision_detection.h"
#include "fighter/enemy/Chakra_load_Script.h"
#include "fighter/enemy/universal_anemy_attck.h"
#include "fighter/player/Blocking.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/Instent_tranmission.h"
#include "fighter/player/PlayerTranformation.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/TechniqueContentCheck.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "fighter/player/sp_p.h"
#include "match/GamePlayManeger.h"
#include "menu/Roster.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/ContentValidators.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

namespace {

// The resource path of the player template that a spawner with `count` 2 must be able to load.
constexpr const char* kFixedHero = "tavrin";

template <class T>
bool Has(const aloft::GameObject& o) {
  return o.getComponent<T>() != nullptr;
}

using Roots = std::vector<std::unique_ptr<aloft::GameObject>>;

// `roots` is the list of trees of the scene that holds the component, or null when the component
// belongs to a single resource template.
std::string ComponentPointer(const aloft::Component& c, const Roots* roots) {
  return aloft::ContentPointerOf(c, roots);
}

// Holds the file and the spawner's place in it, so that each check needs to name only the field at
// fault. Both `fighter` overloads end in the same part checks: one loads the template by path, the
// other takes an object already at hand.
class SpawnerCheck {
 public:
  SpawnerCheck(aloft::ContentLibrary& content, std::string file, std::string pointer)
      : content_(content), file_(std::move(file)), pointer_(std::move(pointer)) {}

  void fighter(const std::string& field, const std::string& path, bool player) {
    if (path.empty()) return;  // an unused entry (index 0, or a side the record leaves out)
    aloft::GameObject* t = content_.tryResource(path);
    // `fail` always throws, so `t` is not null when it is dereferenced below.
    if (!t) fail(field, "no fighter template '" + path + "' (resources/" + path + ".json)");
    fighter(field, *t, "'" + path + "'", player);
  }

  void fighter(const std::string& field, const aloft::GameObject& t, const std::string& shown,
               bool player) {
    // The missing part is a phrase that completes the sentence, as in "player template 'tavrin'
    // has no Blocking". An empty string, not null, means complete, hence the test of the first
    // character.
    const char* missing = player ? MissingPlayerPart(t) : MissingEnemyPart(t);
    if (*missing)
      fail(field, std::string(player ? "player" : "enemy") + " template " + shown + " " + missing);
    // Techniques are checked for players only; an enemy template is done here.
    if (!player) return;
    const std::string problem = TechniqueProblem(t, content_);
    if (!problem.empty()) fail(field, "player template " + shown + ": " + problem);
  }

  // The error's place is built from the spawner's pointer, "/fields/" and the field name, so
  // `field` has to be spelled as in the content.
  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw aloft::ContentError(file_, pointer_ + "/fields/" + field, problem);
  }

 private:
  aloft::ContentLibrary& content_;
  std::string file_;
  std::string pointer_;
};

void CheckSpawner(const sp_p& spawner, const Roster& roster, aloft::ContentLibrary& content,
                  const std::string& file, const Roots* roots) {
  SpawnerCheck check(content, file, ComponentPointer(spawner, roots));
  // Both spawn points are required, whereas the default templates below are checked only when they
  // are set.
  if (!spawner.Player_pos) check.fail("Player_pos", "the spawner needs the player's spawn point");
  if (!spawner.Enemy_pos) check.fail("Enemy_pos", "the spawner needs the enemy's spawn point");
  if (const aloft::GameObject* p = spawner.Player.get())
    check.fighter("Player", *p, "'" + p->name() + "'", true);
  if (const aloft::GameObject* e = spawner.enemy.get())
    check.fighter("enemy", *e, "'" + e->name() + "'", false);
  // `count` decides what else must exist: 2 needs the fixed hero's template, and 1 needs at least
  // one hero in the roster, which is tested last.
  if (spawner.count == 2) check.fighter("count", kFixedHero, true);
  // One roster: the spawner's records are built from the roster files when it starts.
  if (!spawner.CharactersAddressString.empty())
    check.fail("CharactersAddressString", std::string("the spawner's heroes come from ") +
                                              kHeroRosterFile + "; a scene does not list them");
  if (!spawner.HinchmenS.empty())
    check.fail("HinchmenS", std::string("the spawner's henchmen come from ") + kHenchmanRosterFile +
                                "; a scene does not list them");
  if (spawner.count == 1 && roster.heroes.empty())
    check.fail("count", std::string("the spawner creates the selected hero, but ") +
                            kHeroRosterFile + " lists no heroes");
}

// Checks an object's own components first and then calls itself for each child, so a spawner is
// found at any depth.
void CheckTree(const aloft::GameObject& o, const Roster& roster, aloft::ContentLibrary& content,
               const std::string& file, const Roots* roots) {
  for (const sp_p* spawner : o.getComponents<sp_p>())
    CheckSpawner(*spawner, roster, content, file, roots);
  for (const GamePlayManeger* match : o.getComponents<GamePlayManeger>())
    if (!match->characterDp.empty())
      throw aloft::ContentError(file, ComponentPointer(*match, roots) + "/fields/characterDp",
                                std::string("the fight's portraits come from ") + kHeroRosterFile +
                                    "; content does not list them");
  for (const auto& child : o.children()) CheckTree(*child, roster, content, file, roots);
}

// The lambda runs while the program's static objects are set up and only registers the validator.
// The check itself runs later, when the validator is called with an engine.
const bool kRegistered = [] {
  aloft::AddContentValidator([](aloft::Engine& engine) { CheckFighterRosters(engine.content()); });
  return true;
}();

}  // namespace

// Returns at the first gap, so the order of the tests decides which part is named when several are
// missing.
const char* MissingPlayerPart(const aloft::GameObject& f) {
  if (!f.compareTag("Player")) return "is not tagged \"Player\"";
  if (!Has<aloft::Rigidbody2D>(f)) return "has no Rigidbody2D";
  if (!Has<aloft::Animator>(f)) return "has no Animator";
  if (!Has<playercontroller>(f)) return "has no playercontroller";
  if (!Has<Blocking>(f)) return "has no Blocking";
  if (!Has<attack>(f)) return "has no attack";
  if (!Has<Chakra_load_Script_player>(f)) return "has no Chakra_load_Script_player";
  // The component is dereferenced here, so this test has to stay after the one that proves it
  // exists. A template that never sets maxChakra fails, as the default is 0.
  if (f.getComponent<Chakra_load_Script_player>()->maxChakra <= 0)
    return "has no chakra maximum (Chakra_load_Script_player.maxChakra)";
  if (!Has<Player_Special_jutsu>(f)) return "has no Player_Special_jutsu";
  if (!Has<Instent_tranmission>(f)) return "has no Instent_tranmission";
  if (!Has<PlayerTranformation>(f)) return "has no PlayerTranformation";
  if (!Has<HealthScript>(f)) return "has no HealthScript";
  if (!f.getComponentInChildren<collision_detection>(true))
    return "has no hit box (a collision_detection on it or a child)";
  // Blocking::start takes its shield effect from this child, so both the child and its
  // ParticleSystem are needed.
  const aloft::GameObject* shield = f.findChild("BlockingShield");
  if (!shield || !Has<aloft::ParticleSystem>(*shield))
    return "has no shield effect (a child \"BlockingShield\" with a ParticleSystem)";
  // Chakra_load_Script_player creates its glows at this object.
  if (!f.findChild("ChakraFx_pos01")) return "has no glow anchor (a child \"ChakraFx_pos01\")";
  return "";
}

// The enemy's list is shorter: it asks for no shield, glow anchor or chakra maximum.
const char* MissingEnemyPart(const aloft::GameObject& f) {
  if (!f.compareTag("enemy")) return "is not tagged \"enemy\"";
  if (!Has<aloft::Rigidbody2D>(f)) return "has no Rigidbody2D";
  if (!Has<aloft::Animator>(f)) return "has no Animator";
  if (!Has<universal_anemy_attck>(f)) return "has no universal_anemy_attck";
  if (!Has<Chakra_load_Script>(f)) return "has no Chakra_load_Script";
  if (!Has<Enemy_Health_Script>(f)) return "has no Enemy_Health_Script";
  if (!f.getComponentInChildren<collision_detection>(true))
    return "has no hit box (a collision_detection on it or a child)";
  return "";
}

void CheckFighterRosters(aloft::ContentLibrary& content) {
  (void)kRegistered;
  // The roster comes first because each spawner is checked against it.
  const Roster roster = CheckRoster(content);
  for (const auto& name : content.buildList()) {
    const auto& roots = content.scene(name);
    for (const auto& tree : roots)
      CheckTree(*tree, roster, content, "scenes/" + name + ".json", &roots);
  }
  // Templates are checked whether or not a scene uses them. Each is a single tree, so there is no
  // list of roots to pass.
  for (const auto& path : aloft::JsonFilesUnder(content.root() / "resources"))
    CheckTree(content.resource(path), roster, content, "resources/" + path + ".json", nullptr);
}
