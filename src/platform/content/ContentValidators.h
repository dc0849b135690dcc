#pragma once
// Checks of content that only a subsystem understands (its roster tables, its controllers...).
// Each registers once at start-up; the game runs them all after the files themselves validate,
// and a problem throws ContentError like any other content error.

namespace aloft {

class Engine;

void AddContentValidator(void (*validate)(Engine&));
void RunContentValidators(Engine& engine);

}  // namespace aloft
