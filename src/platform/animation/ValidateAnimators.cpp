// The start-up check of animation content: every controller file; every controller an Animator
// in a scene or a template names; every event and object track of that controller against the
// object the Animator sits on (a component there with the event's operation, the child objects
// it shows, hides or moves); and every parameter and state that code declares it sets or plays
// (AnimatorUse.h) against the controllers of the animators it sets them on.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace aloft {

namespace {

using Controllers = std::map<std::string, std::shared_ptr<const AnimatorController>>;

// Recurses to the root first, giving a path such as "Level/Door/Hinge".
std::string pathOf(const GameObject& o) {
  return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

std::string pointerOf(const Component& c, const ContentFile& f) {
  return ContentPointerOf(c, f.roots);
}

// An Animator without a controller counts as none, since there is nothing to check it against. The
// search for an Own animator therefore goes on past it to the parent.
const Animator* animatorOf(const GameObject& o) {
  const Animator* a = o.getComponent<Animator>();
  return a && !a->controller.empty() ? a : nullptr;
}

const char* kindName(AnimatorParameter::Kind k) {
  switch (k) {
    case AnimatorParameter::Kind::Bool:
      return "bool";
    case AnimatorParameter::Kind::Int:
      return "int";
    case AnimatorParameter::Kind::Float:
      return "float";
    case AnimatorParameter::Kind::Trigger:
      return "trigger";
  }
  return "?";
}

// The trailing space is part of the result because callers append kindName() directly: "an int",
// "a bool".
const char* article(AnimatorParameter::Kind k) {
  return k == AnimatorParameter::Kind::Int ? "an " : "a ";
}

// The animator's clips against the object it sits on.
void checkClips(const Animator& a, const AnimatorController& c, const ContentFile& f) {
  const GameObject& o = a.gameObject();
  // Throws, so the first problem ends the whole validation and the checks after a call to it can
  // rely on the condition holding.
  auto fail = [&](const std::string& problem) {
    throw ContentError(f.file, pointerOf(a, f),
                       "object '" + pathOf(o) + "': controller '" + a.controller + "' " + problem +
                           " (animators/" + a.controller + ".json)");
  };
  for (const AnimatorState& s : c.states) {
    for (const AnimationEvent& e : s.clip.events) {
      // An event that shows or hides a child is checked by its path alone; the operation check
      // below is for the other events.
      if (e.isSet()) {
        if (!o.findChild(e.objectPath))
          fail("shows or hides the child '" + e.objectPath + "' in state '" + s.name +
               "', which this object does not have");
        continue;
      }
      // Only components on the animator's own object count, so an operation on a child or parent
      // does not satisfy the event.
      const bool heard = std::any_of(
          o.components().begin(), o.components().end(),
          [&](const auto& comp) { return comp->typeInfo().findOperation(e.operation); });
      if (!heard)
        fail("fires the event '" + e.operation + "' in state '" + s.name +
             "', but no component of this object has that operation");
    }
    // A track with an empty path names no child, so there is nothing to look up.
    for (const AnimationTrack& t : s.clip.tracks)
      if (!t.objectPath.empty() && !o.findChild(t.objectPath))
        fail("moves the child '" + t.objectPath + "' in state '" + s.name +
             "', which this object does not have");
  }
}

// What a component's code sets or plays, against the controllers of the animators it does it on.
void checkUse(const Component& comp, const AnimatorUse& use, const Animator& a,
              const AnimatorController& c, const ContentFile& f) {
  // The closing words depend on how the problem text begins: "plays" gives "no such state",
  // anything else "no such parameter". Reword the callers below with that in mind.
  auto fail = [&](const std::string& problem) {
    throw ContentError(f.file, pointerOf(comp, f),
                       comp.typeInfo().name + " " + problem + " on the animator of '" +
                           pathOf(a.gameObject()) + "', whose controller '" + a.controller +
                           "' has no such " +
                           (problem.rfind("plays", 0) == 0 ? "state" : "parameter") +
                           " (animators/" + a.controller + ".json)");
  };
  for (const auto& [name, kind] : use.parameters) {
    const int i = c.findParameter(name);
    // fail() throws, so the index is not negative in the lines that follow.
    if (i < 0) fail(std::string("sets the ") + kindName(kind) + " parameter '" + name + "'");
    // The name exists but with another kind, which needs its own message. If Walker declares
    // "Pace" as an int and the controller has a float, it reads "Walker sets 'Pace' as an int, but
    // controller ... declares it a float".
    if (c.parameters[static_cast<std::size_t>(i)].kind != kind)
      throw ContentError(f.file, pointerOf(comp, f),
                         comp.typeInfo().name + " sets '" + name + "' as " + article(kind) +
                             kindName(kind) + ", but controller '" + a.controller +
                             "' declares it " +
                             article(c.parameters[static_cast<std::size_t>(i)].kind) +
                             kindName(c.parameters[static_cast<std::size_t>(i)].kind) +
                             " (animators/" + a.controller + ".json)");
  }
  for (const auto& state : use.states)
    if (c.findState(state) < 0) fail("plays the state '" + state + "'");
}

// Compares with the component's own type and the one base type its TypeInfo records, so a
// declaration for a base also covers a type derived from it. Nothing here looks further up.
bool declaredFor(const Component& comp, const DeclaredAnimatorUse& d) {
  const TypeInfo& t = comp.typeInfo();
  return t.cppType == d.type || t.baseCppType == d.type;
}

}  // namespace

void ValidateAnimators(ContentLibrary& content) {
  Controllers controllers;
  // Every controller file is loaded, including those no animator names. The map's keys are what
  // Animator::controller is looked up by.
  for (const auto& name : JsonFilesUnder(content.root() / "animators"))
    controllers[name] = LoadAnimatorController(content, name);

  // Shared by all the passes below. The raw animator pointers gathered later point into these
  // objects, so the list has to stay alive until the end.
  const std::vector<ContentFile> files = ContentFilesOf(content);

  // Every animator names a controller that exists, and its clips fit the object it is on.
  for (const ContentFile& f : files)
    EachObjectIn(f, [&](const GameObject& o) {
      for (const auto& c : o.components()) {
        const auto* a = dynamic_cast<const Animator*>(c.get());
        // An Animator with no controller named is allowed and skipped.
        if (!a || a->controller.empty()) continue;
        auto it = controllers.find(a->controller);
        if (it == controllers.end())
          throw ContentError(f.file, pointerOf(*a, f),
                             "object '" + pathOf(o) + "': its Animator names the controller '" +
                                 a->controller + "', which does not exist (animators/" +
                                 a->controller + ".json)");
        checkClips(*a, *it->second, f);
      }
    });

  const auto& declared = DeclaredAnimatorUses();
  // The passes below serve only the declarations.
  if (declared.empty()) return;
  // Filled from all files before any use is checked, so a component in one file can be matched
  // with a tagged animator in a later one.
  std::map<std::string, std::vector<const Animator*>> tagged;
  for (const ContentFile& f : files)
    EachObjectIn(f, [&](const GameObject& o) {
      if (const Animator* a = animatorOf(o)) tagged[o.tag()].push_back(a);
    });

  for (const ContentFile& f : files)
    EachObjectIn(f, [&](const GameObject& o) {
      for (const auto& comp : o.components())
        for (const DeclaredAnimatorUse& d : declared) {
          if (!declaredFor(*comp, d)) continue;
          std::vector<const Animator*> targets;
          switch (d.use.target) {
            case AnimatorUse::Target::Own:
              // Starts at the object itself and climbs, stopping at the first animator with a
              // controller. If there is none up to the root, the targets stay empty and nothing is
              // checked.
              for (const GameObject* at = &o; at; at = at->parent())
                if (const Animator* a = animatorOf(*at)) {
                  targets.push_back(a);
                  break;
                }
              break;
            case AnimatorUse::Target::Tagged:
              // A tag that no animator's object carries is not an error; the use is just not
              // checked.
              if (auto it = tagged.find(d.use.tag); it != tagged.end()) targets = it->second;
              break;
            case AnimatorUse::Target::Picked:
              // The function made by Fields<T>() casts the component to T without a check, so T
              // must fit the type the use was declared for. Null results, from fields left unset,
              // are skipped.
              for (const Animator* a : d.use.pick(*comp))
                if (a && !a->controller.empty()) targets.push_back(a);
              break;
          }
          // For animators found in the files, the first pass has already thrown if the controller
          // is unknown. An error here names the file of the component whose code does the setting,
          // not the animator's.
          for (const Animator* a : targets)
            if (auto it = controllers.find(a->controller); it != controllers.end())
              checkUse(*comp, d.use, *a, *it->second, f);
        }
    });
}

}  // namespace aloft
