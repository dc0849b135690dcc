/*
 * Merges a controller with the chain of bases it extends, working from the deepest base upwards.
 * Each level parses its base's text, has that base resolved first, then lays its own entries over
 * the result, so the nearest file wins.
 */
#include "platform/animation/AnimatorExtends.h"

#include "platform/content/ContentLibrary.h"

namespace aloft {

namespace {
constexpr int kMaxDepth = 8;
}

nlohmann::json ResolveControllerExtends(
    nlohmann::json root, const std::string& file,
    const std::function<std::string(const std::string&)>& readBase, int depth) {
  if (!root.is_object() || !root.contains("extends")) return root;
  if (!root["extends"].is_string())
    throw ContentError(file, "/extends", "expected a controller name");
  // Depths 0 to 7 may still extend, so a chain of eight bases resolves and a cycle stops here
  // instead of recursing without end.
  if (depth >= kMaxDepth)
    throw ContentError(file, "/extends", "controllers extend each other in a loop");
  const std::string baseName = root["extends"].get<std::string>();
  nlohmann::json base = nlohmann::json::parse(readBase(baseName), nullptr, false);
  if (base.is_discarded() || !base.is_object())
    throw ContentError(file, "/extends",
                       "the base controller '" + baseName + "' is not valid JSON");
  base = ResolveControllerExtends(std::move(base), "animators/" + baseName + ".json", readBase,
                                  depth + 1);
  // A listed entry replaces the base's whole value for that name; the fields inside a state are
  // not merged.
  for (const char* key : {"parameters", "states"})
    if (root.contains(key) && root[key].is_object())
      for (auto it = root[key].begin(); it != root[key].end(); ++it)
        base[key][it.key()] = it.value();
  if (root.contains("anyState") && root["anyState"].is_array())
    for (const auto& t : root["anyState"]) base["anyState"].push_back(t);
  if (root.contains("defaultState")) base["defaultState"] = root["defaultState"];
  return base;
}

}  // namespace aloft
