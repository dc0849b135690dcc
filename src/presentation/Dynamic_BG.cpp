/*
 * Picks a background template by arena index at the start of the fight and instantiates it. The
 * index comes from GameManager, or is 0 when there is none; an index outside the list or a path
 * without a template logs a warning and leaves the arena without a background.
 */
#include "presentation/Dynamic_BG.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/core/Transform.h"
#include "state/GameManager.h"

// The position in this list is the arena index, so the order matters: arena 4 gets "BG/jungle".
// Insert a new entry at the end, or the later arenas shift.
Dynamic_BG::Dynamic_BG()
    : Bg_Name_for_Spwaner{"BG/forest of death", "BG/office night",  "BG/office day",
                          "BG/lake of lava",    "BG/jungle",        "BG/beach",
                          "BG/heaven",          "BG/city of souls", "BG/andrad city",
                          "BG/training ground"} {}

void Dynamic_BG::start() {
  GameManager* gm = GameManager::instance.get();
  const int arena = gm ? gm->stageSelected_index_M : 0;
  if (arena < 0 || static_cast<std::size_t>(arena) >= Bg_Name_for_Spwaner.size()) {
    aloft::Log::warn("arena", "no background for arena " + std::to_string(arena));
    return;
  }
  const std::string& path = Bg_Name_for_Spwaner[arena];
  aloft::GameObject* tmpl = engine().content().tryResource(path);
  if (!tmpl) {
    aloft::Log::warn("arena", "no background template '" + path + "'");
    return;
  }
  // This keeps the template, not the copy made below; changing `bg` does not change the background
  // on screen.
  bg = tmpl;
  // Without shengPos the background is placed at this object's own position.
  aloft::Vec3 at = shengPos.get() ? shengPos->transform().position() : transform().position();
  engine().instantiate(*tmpl, at, 0);
}

ALOFT_REFLECT(Dynamic_BG) {
  ALOFT_MEMBER(Bg_Name_for_Spwaner);
  ALOFT_MEMBER(shengPos);
  ALOFT_MEMBER(bg);
}

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
const bool kContentNames = aloft::DeclareContentNames<Dynamic_BG>(
    aloft::ContentNames().resourceList(&Dynamic_BG::Bg_Name_for_Spwaner, "Bg_Name_for_Spwaner"));
}  // namespace
