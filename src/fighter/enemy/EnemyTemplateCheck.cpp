// The start-up check of every enemy template the roster names: its animator must have every
// parameter and state the decision loop, the meter and the hit reactions use, and its launcher
// every projectile template its clips create. A gap is a content error naming the template file,
// the place in it and what is missing, instead of an enemy that stalls in a fight.

#include <memory>
#include <set>
#include <string>

#include "fighter/enemy/Shoot_script.h"
#include "fighter/projectiles/FireBallScript.h"
#include "fighter/projectiles/shuriken_Throw.h"
#include "menu/Roster.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentValidators.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// A parameter has to match in both name and kind.
struct Needed {
  const char* name;
  aloft::AnimatorParameter::Kind type;
};

using Type = aloft::AnimatorParameter::Kind;
constexpr Needed kParameters[] = {{"movement", Type::Bool},
                                  {"fly", Type::Bool},
                                  {"xx", Type::Bool},
                                  {"jutsu1", Type::Bool},
                                  {"jutsu2", Type::Bool},
                                  {"PlayerIsAway", Type::Bool},
                                  {"attack_1", Type::Trigger},
                                  {"ShurikenShoot", Type::Trigger},
                                  {"hangsign", Type::Trigger},
                                  {"IT", Type::Trigger},
                                  {"tranformation", Type::Trigger}};
// Names are compared exactly, so the space in "hurt _2" is part of the state's name.
constexpr const char* kStates[] = {"E_H1", "E_H3", "E_H4",   "hurtBack", "kneeling", "Chakra_load",
                                   "died", "hart", "hurt_1", "hurt _2",  "hurt_3"};

// Turns a component's place in the live object into its place in the content file. The transform
// takes slot 0 of the live list, so a component in slot 3 is number 2 in the file. A component
// that is not in the list gives 0.
std::size_t ComponentIndex(const aloft::GameObject& o, const aloft::Component& c) {
  const auto& list = o.components();
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i].get() == &c) return i - 1;  // the content's list leaves out the transform
  return 0;
}

// Checks one template and stops at the first gap by throwing, so a template with several gaps
// reports them one load at a time. Gaps in the launcher are placed in the template's file, gaps in
// the animator graph in the graph's file.
class EnemyCheck {
 public:
  // The file name is derived from the resource path: "a/b" becomes "resources/a/b.json".
  EnemyCheck(aloft::ContentLibrary& content, const std::string& path)
      : content_(content), path_(path), file_("resources/" + path + ".json") {}

  // Each half runs only when its component is present; a template without an animator or without a
  // launcher passes that half.
  void check(const aloft::GameObject& enemy) {
    if (const auto* anim = enemy.getComponent<aloft::Animator>()) animator(enemy, *anim);
    if (const auto* launcher = enemy.getComponent<Shoot_script>()) shooter(enemy, *launcher);
  }

 private:
  // A gap in the graph is reported in the graph's own file, where it is mended.
  void animator(const aloft::GameObject& enemy, const aloft::Animator& anim) {
    // A graph that does not parse stops the load with its own file and place.
    const auto graph = aloft::LoadAnimatorController(content_, anim.controller);
    // For the third component after the transform this gives
    // "/object/components/2/fields/controller".
    const std::string at = component(enemy, anim) + "/fields/controller";
    // Must come before the graph is used below: `fail` throws, so a null graph is never
    // dereferenced.
    if (!graph) fail(at, "no animator '" + anim.controller + "'");
    const std::string graphFile = "animators/" + anim.controller + ".json";
    const std::string user = " (the enemy template '" + path_ + "' uses it)";
    for (const Needed& p : kParameters) {
      const int i = graph->findParameter(p.name);
      // The index is tested before it is cast and used, as a negative one means the name was not
      // found. A parameter of the right name but the wrong kind is reported as missing too, for
      // example a bool "IT" where a trigger is needed.
      if (i < 0 || graph->parameters[static_cast<std::size_t>(i)].kind != p.type)
        throw aloft::ContentError(graphFile, "/parameters",
                                  std::string("no ") +
                                      (p.type == Type::Trigger ? "trigger" : "bool") + " \"" +
                                      p.name + "\": the enemy's decision loop sets it" + user);
    }
    for (const char* state : kStates)
      if (graph->findState(state) < 0)
        throw aloft::ContentError(
            graphFile, "/states",
            std::string("no state \"") + state + "\": the enemy's hit reactions play it" + user);
  }

  void shooter(const aloft::GameObject& enemy, const Shoot_script& launcher) {
    const std::string at = component(enemy, launcher) + "/fields/";
    // The last argument tells the two kinds of shot apart: techniques must carry a
    // `FireBallScript`, the star a `shuriken_Throw`.
    projectile(at + "projectile1", launcher.projectile1.get(), true);
    projectile(at + "Projectile2", launcher.Projectile2.get(), true);
    projectile(at + "shuriken_projectile", launcher.shuriken_projectile.get(), false);
    // Without the launch point `Shoot_script` skips creating its techniques and stars, and the
    // clips would play with nothing launched.
    if (!launcher.Shoot_pos) fail(at + "Shoot_pos", "the launcher needs its launch point");
    // Held projectiles are optional, so an empty one passes. One that is set needs the script,
    // because the release gives it its speed through that script.
    for (const auto& [name, held] : {std::pair{"projectile1_N", launcher.projectile1_N.get()},
                                     {"Projectile2_N", launcher.Projectile2_N.get()}})
      if (held && !held->getComponent<FireBallScript>())
        fail(at + name, "a held projectile needs a FireBallScript");
  }

  // The null test comes first and does not return, which lets the later lines use `shot` freely.
  void projectile(const std::string& at, const aloft::GameObject* shot, bool technique) {
    if (!shot) fail(at, "the launcher has no projectile template here");
    if (technique && !shot->getComponent<FireBallScript>())
      fail(at, "projectile '" + shot->name() + "' has no FireBallScript");
    if (!technique && !shot->getComponent<shuriken_Throw>())
      fail(at, "star '" + shot->name() + "' has no shuriken_Throw");
  }

  std::string component(const aloft::GameObject& o, const aloft::Component& c) const {
    return "/object/components/" + std::to_string(ComponentIndex(o, c));
  }

  // Marked as never returning because callers go on to use the pointer they have just tested.
  [[noreturn]] void fail(const std::string& pointer, const std::string& problem) const {
    throw aloft::ContentError(file_, pointer, problem);
  }

  aloft::ContentLibrary& content_;
  std::string path_;
  std::string file_;
};

void CheckEnemy(aloft::ContentLibrary& content, const std::string& path,
                std::set<std::string>& seen) {
  // An empty path means there is nothing to check. `insert` reports false for a path already in
  // the set, so a template shared by several roster entries is checked once.
  if (path.empty() || !seen.insert(path).second) return;
  const aloft::GameObject* enemy = content.tryResource(path);
  if (!enemy) return;  // the roster check reports a missing template
  EnemyCheck(content, path).check(*enemy);
}

// The lambda is called while the program's static objects are initialised, which adds the
// validator without any explicit call. The bool only gives that call a variable to initialise.
const bool kRegistered = [] {
  aloft::AddContentValidator([](aloft::Engine& engine) {
    aloft::ContentLibrary& content = engine.content();
    // One set serves both loops, so a template used by a hero and by a henchman is still checked
    // once.
    std::set<std::string> seen;
    const Roster roster = ReadRoster(content);
    for (const RosterHero& hero : roster.heroes) CheckEnemy(content, hero.enemyTemplate, seen);
    for (const RosterHenchman& henchman : roster.henchmen)
      CheckEnemy(content, henchman.enemyTemplate, seen);
  });
  return true;
}();

}  // namespace
