/*
 * Builds an engine from the session options and runs all content checks before the constructor
 * returns, so a GameSession that exists has passed them. The first scene is a separate step, which
 * callers take when they are ready to run frames.
 */
#include "apps/sim/GameSession.h"

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/SoundRecipe.h"
#include "platform/content/ContentNames.h"
#include "platform/content/ContentValidators.h"
#include "platform/render/PictureBook.h"
#include "platform/services/Clock.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Random.h"
#include "platform/skeleton/PoseTable.h"

namespace aloft {

void ValidateContent(Engine& engine) {
  engine.content().validateAll();
  ValidateAnimators(engine.content());
  LoadSoundBook(engine.content());
  ValidatePoseTables(engine.content());
  LoadPictureBook(engine.content());
  ValidateContentNames(engine.content());
  RunContentValidators(engine);
}

GameSession::GameSession(const SessionOptions& options) {
  EngineConfig config;
  config.assetsDir = ResolveAssetsFolder(options.assetsDir);
  config.dataDir = ResolveDataFolder(options.dataDir);
  config.seed = options.seed;
  // A failure to make the folder is not reported here; ec only keeps this call from throwing.
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  engine_ = std::make_unique<Engine>(config);
  if (options.scriptedClock) {
    // A start text that does not parse falls back to noon on 1 January 2026, which is also the
    // default text.
    auto start =
        DateTime::ParseIso(options.clockStart).value_or(DateTime::FromParts(2026, 1, 1, 12));
    engine_->setClock(std::make_unique<ScriptedClock>(start, [] { return Time::unscaledTime(); }));
  }
  ValidateContent(*engine_);
}

void GameSession::startFirstScene() {
  const auto& list = engine_->buildList();
  // Checked first because front() on an empty list is undefined.
  if (list.empty()) throw ContentError("build.json", "/scenes", "the build list is empty");
  engine_->loadSceneNow(list.front());
  engine_->runFrame(1.0 / 60.0);
}

}  // namespace aloft
