/*
 * Registers a content validator that walks each object tree in the listed scenes and the resource
 * templates, looking for hit resolvers with an unusable physics setup. The recursive search
 * returns the first problem as text, and the caller turns it into a ContentError that names the
 * content file.
 */
#include "combat/HitBoxCheck.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/collision_detection.h"
#include "combat/collision_detection_Enemy.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/ContentValidators.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace {

std::string PathOf(const aloft::GameObject& o) {
  return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// An object carrying both resolvers is reported under the first; the physics rules are the same
// for either.
const char* ResolverOn(const aloft::GameObject& o) {
  if (o.getComponent<collision_detection>()) return "collision_detection";
  if (o.getComponent<collision_detection_Enemy>()) return "collision_detection_Enemy";
  return nullptr;
}

// The lambda runs once, when this constant is initialised, and so adds the check without a call
// from elsewhere.
const bool kRegistered = [] {
  aloft::AddContentValidator([](aloft::Engine& engine) { CheckHitBoxes(engine.content()); });
  return true;
}();

}  // namespace

// Depth first, the object before its children. The collider is tested for null before its trigger
// flag is read, so a missing one gets its own message.
std::string BrokenHitBox(const aloft::GameObject& o) {
  if (const char* resolver = ResolverOn(o)) {
    const auto* collider = o.getComponent<aloft::Collider2D>();
    if (!collider)
      return "object '" + PathOf(o) + "': its hit box (" + resolver +
             ") needs a collider on the same object";
    if (!collider->isTrigger)
      return "object '" + PathOf(o) + "': the collider of its hit box (" + resolver +
             ") must be a trigger (isTrigger: true)";
    if (!o.getComponentInParent<aloft::Rigidbody2D>())
      return "object '" + PathOf(o) + "': its hit box (" + resolver +
             ") needs a Rigidbody2D on it or on a parent (the fighter's body)";
  }
  for (const auto& child : o.children())
    if (std::string problem = BrokenHitBox(*child); !problem.empty()) return problem;
  return "";
}

// Scenes are checked before templates, and the first problem ends the check, so later ones show up
// only once it is mended.
void CheckHitBoxes(aloft::ContentLibrary& content) {
  (void)kRegistered;
  for (const auto& scene : content.buildList())
    for (const auto& tree : content.scene(scene))
      if (std::string problem = BrokenHitBox(*tree); !problem.empty())
        throw aloft::ContentError("scenes/" + scene + ".json", "/", problem);
  for (const auto& path : aloft::JsonFilesUnder(content.root() / "resources"))
    if (std::string problem = BrokenHitBox(content.resource(path)); !problem.empty())
      throw aloft::ContentError("resources/" + path + ".json", "/", problem);
}
