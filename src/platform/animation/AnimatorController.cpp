/*
 * Interpolates an animation track at a given time and looks up tracks, parameters and states by
 * name, answering a miss with null or -1.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace aloft {

float AnimationTrack::sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().first) return keys.front().second;
  if (time >= keys.back().first) return keys.back().second;
  // Finds the first key later than `time`, so of mid-track keys with equal times the last one
  // counts. Keys [0, 0] and [0.25, 80] at time 0.1 give 0 + 80 * 0.4 = 32.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time,
                       [](float t, const std::pair<float, float>& k) { return t < k.first; });
  auto prev = next - 1;
  const float span = next->first - prev->first;
  if (span <= 0) return next->second;
  return prev->second + (next->second - prev->second) * ((time - prev->first) / span);
}

const AnimationTrack* AnimationClip::findTrack(std::string_view name) const {
  for (const auto& t : tracks)
    if (t.name == name) return &t;
  return nullptr;
}

int AnimatorController::findParameter(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::findState(std::string_view name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

}  // namespace aloft
