#pragma once
// An animator controller as loaded from assets/animators/<name>.json:
//
//   {
//     "parameters": {"pace": {"type": "int", "default": 0}, "go": {"type": "trigger"},
//                    "airborne": {"type": "bool"}, "mix": {"type": "float", "default": 0.5}},
//     "defaultState": "rest",
//     "states": {
//       "rest": {"clip": {"length": 1, "loop": true},
//                "transitions": [{"to": "stroll",
//                                 "conditions": [{"parameter": "pace", "is": ">", "value": 0}]}]},
//       "swing": {
//         "clip": {"length": 0.5, "speed": 1,
//                  "tracks": [{"track": "arm_r.rotation", "keys": [[0, 0], [0.25, 80]]},
//                             {"object": "Reach", "property": "x", "keys": [[0, 0.4], [0.2,
//                             0.9]]}],
//                  "events": [{"time": 0.1, "operation": "land", "argument": 2},
//                             {"time": 0.1, "object": "Reach", "active": true},
//                             {"time": 0.3, "object": "Reach", "active": false}]},
//         "transitions": [{"to": "rest", "hasExitTime": true, "exitTime": 1}]}
//     },
//     "anyState": [{"to": "swing", "conditions": [{"parameter": "go"}]}]
//   }
//
// Parameters: bool (default false), int (0), float (0), trigger (false: not set). Conditions:
// bool "==" / "!=" a boolean; int "==", "!=", ">", "<" a whole number; float ">" / "<" a number;
// a trigger is just named, and the transition that fires consumes it. "is" may be left out for
// "==". A transition needs conditions or an exit time (normalized clip time, from 0; 1 is the
// end of the first pass). Any-state transitions come before the current state's, in order;
// "canTransitionToSelf" (default false) lets an any-state transition restart its own target.
//
// Clips: "length" (seconds, above 0), "loop" (false), "speed" (1, not negative). Tracks are
// keyframes [time, value] sampled linearly and held at both ends: a named "track" is only read
// (Animator::sample, by the skeleton and the renderer); an "object" track also writes a child
// object's local "x", "y", "rotation", "scaleX" or "scaleY" every update. Events fire each time
// the clip time passes them: "operation" calls that operation (with "argument": a number, text
// or boolean) on every component of the animator's object that has it; "object" with
// "active" shows or hides that child object (a path such as "Arm/Reach").

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Value.h"

namespace aloft {

class ContentLibrary;

struct AnimatorParameter {
  enum class Kind { Bool, Int, Float, Trigger };
  std::string name;
  Kind kind = Kind::Bool;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Test { Equal, NotEqual, Greater, Less, Trigger };
  int parameter = -1;  // index into AnimatorController::parameters
  Test test = Test::Equal;
  float value = 0;
};

struct AnimatorTransition {
  int target = -1;  // index into AnimatorController::states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized
  bool canTransitionToSelf = false;
};

struct AnimationTrack {
  enum class Property { None, X, Y, Rotation, ScaleX, ScaleY };
  std::string name;        // what sample() reads: the "track" name, or "<object>.<property>"
  std::string objectPath;  // set for tracks that move a child object
  Property property = Property::None;
  std::vector<std::pair<float, float>> keys;  // (time, value), by time

  float sample(float time) const;
};

struct AnimationEvent {
  float time = 0;
  // Either an operation call...
  std::string operation;
  Value argument;
  // ...or showing / hiding a child object.
  std::string objectPath;
  bool active = false;
  bool isSet() const { return !objectPath.empty(); }
};

struct AnimationClip {
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // by time, then file order

  const AnimationTrack* findTrack(std::string_view name) const;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  int defaultState = 0;

  int findParameter(std::string_view name) const;  // -1 when absent
  int findState(std::string_view name) const;      // -1 when absent

 private:
  friend class ControllerParser;
  std::map<std::string, int, std::less<>> parameterIndex_, stateIndex_;
};

// Reads and checks animators/<name>.json (event operations are checked against every
// registered component type). Throws ContentError naming the file, the JSON pointer and the
// problem.
std::shared_ptr<const AnimatorController> LoadAnimatorController(ContentLibrary& content,
                                                                 std::string_view name);
// As above, from text already read (`file` names it in errors).
std::shared_ptr<const AnimatorController> ParseAnimatorController(const std::string& text,
                                                                  const std::string& name,
                                                                  const std::string& file);

}  // namespace aloft
