#include "fighter/player/sp_p.h"

#include "menu/Roster.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"

aloft::Ref<sp_p> sp_p::instance;

namespace {

// The hero created when the spawner is set to the fixed hero.
constexpr const char* kFixedHero = "tavrin";
constexpr int kLastHenchmanIndex = 160;

// Entry `index` of a spawner table, or null when the table has no such entry.
const Character_Spawner_Details_Strings* Entry(
    const std::vector<Character_Spawner_Details_Strings>& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[index];
}

// The roster hero `index` for one side, or null (with a warning) when an old or edited save
// selected one the roster does not hold: that side keeps the scene's own template.
const Character_Spawner_Details_Strings* SelectedHero(
    const std::vector<Character_Spawner_Details_Strings>& table, int index, const char* side) {
  const Character_Spawner_Details_Strings* hero = Entry(table, index);
  if (!hero || hero->Enemy_Address.empty()) {
    aloft::Log::warn("spawner", std::string("the selected ") + side + " " + std::to_string(index) +
                                    " is not in the roster; the scene's own fighter stays");
    return nullptr;
  }
  return hero;
}

}  // namespace

int sp_p::HenchmanEntry(int hinchMenIndex) {
  if (hinchMenIndex <= 13) return 1;
  if (hinchMenIndex <= 104) return 2 + (hinchMenIndex - 14) / 13;   // blocks of 13: 2..8
  if (hinchMenIndex <= 128) return 9 + (hinchMenIndex - 105) / 6;   // blocks of 6: 9..12
  if (hinchMenIndex <= 144) return 13 + (hinchMenIndex - 129) / 4;  // blocks of 4: 13..16
  if (hinchMenIndex <= kLastHenchmanIndex) return 17;
  return -1;
}

aloft::GameObject* sp_p::LoadTemplate(const std::string& path) const {
  if (path.empty()) return nullptr;
  aloft::GameObject* found = engine().content().tryResource(path);
  if (!found) aloft::Log::warn("spawner", "no fighter template '" + path + "'");
  return found;
}

void sp_p::TakeRoster() {
  Roster roster;
  try {
    roster = GameRoster(engine());
  } catch (const aloft::ContentError& e) {
    aloft::Log::error("spawner", e.what());
  }
  CharactersAddressString = roster.spawnerHeroes();
  HinchmenS = roster.spawnerHenchmen();
  // The enemy's name as its template gives it, for whoever reads the records.
  auto name = [this](Character_Spawner_Details_Strings& r) {
    if (r.Enemy_Address.empty()) return;
    if (const aloft::GameObject* t = engine().content().tryResource(r.Enemy_Address))
      r.enemyName = t->name();
  };
  for (auto& r : CharactersAddressString) name(r);
  for (auto& r : HinchmenS) name(r);
}

void sp_p::start() {
  instance = this;
  TakeRoster();
  const GameManager* game = GameManager::instance.get();

  if (count == 1 && game) {
    if (const auto* hero =
            SelectedHero(CharactersAddressString, game->CharacterSelectedIndexPlayer, "hero"))
      if (aloft::GameObject* t = LoadTemplate(hero->Player_Address)) Player = t;
  } else if (count == 2) {
    if (aloft::GameObject* t = LoadTemplate(kFixedHero)) Player = t;
  }

  if (game && game->ComingFromeStoryMode) {
    // Above the last henchman nothing is loaded and the scene's own enemy stays.
    if (const auto* henchman = Entry(HinchmenS, HenchmanEntry(game->HinchMenIndex)))
      if (aloft::GameObject* t = LoadTemplate(henchman->Enemy_Address)) enemy = t;
  } else if (game) {
    if (const auto* opponent =
            SelectedHero(CharactersAddressString, game->EnemySelectedIndex, "opponent"))
      if (aloft::GameObject* t = LoadTemplate(opponent->Enemy_Address)) enemy = t;
  }

  if (Player && Player_pos) engine().instantiate(*Player, Player_pos->position(), 0);
  if (enemy && Enemy_pos) engine().instantiate(*enemy, Enemy_pos->position(), 0);
}

ALOFT_REFLECT(sp_p) {
  r.order(-100);
  ALOFT_STATIC(instance);
  ALOFT_MEMBER(CharactersAddressString);
  ALOFT_MEMBER(HinchmenS);
  ALOFT_MEMBER(count);
  ALOFT_MEMBER(Player);
  ALOFT_MEMBER(enemy);
  ALOFT_MEMBER(Player_pos);
  ALOFT_MEMBER(Enemy_pos);
}
