#pragma once
// Projectiles aim at and follow objects they find by tag.

#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

// The transform of the object with that tag, or null when there is none.
inline aloft::Transform* Tagged(aloft::Engine& engine, std::string_view tag) {
  aloft::GameObject* o = engine.findWithTag(tag);
  return o ? &o->transform() : nullptr;
}
