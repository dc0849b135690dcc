#pragma once
// A controller file may extend another: {"extends": "fighter", "states": {...}} takes the base
// controller's parameters, states and any-state transitions, adds or replaces the states and
// parameters it lists, appends its own any-state transitions and may name its own default state.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace aloft {

// Resolves "extends" (also through several levels); `readBase` reads a controller's text by
// name. Throws ContentError (in `file`) for a missing base or a cycle.
nlohmann::json ResolveControllerExtends(
    nlohmann::json root, const std::string& file,
    const std::function<std::string(const std::string&)>& readBase, int depth = 0);

}  // namespace aloft
