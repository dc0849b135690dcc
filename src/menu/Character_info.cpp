/*
 * Loads the hero and henchman records, builds a button per hero in both picker grids and fills the
 * stat boxes. awake copies the roster; start then publishes the instance and builds the grids,
 * because the lock state comes from GameManager's unlock table. BuildGrid stores each button's
 * badges back in the hero's record, and the later badge updates work through those references. A
 * button calls the picker and CharcterInfo_Player with the same hero index.
 */
#include "menu/Character_info.h"

#include <string>
#include <utility>

#include "economy/shop.h"
#include "menu/CharacterSelection.h"
#include "menu/Roster.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "state/GameManager.h"

aloft::Ref<Character_info> Character_info::instance;

namespace {

// The heroes that can be locked: their lock and trial badges are the ones refreshed.
constexpr int kFirstLockable = 4;
constexpr int kLastLockable = 30;

constexpr const char* kUnknownStat = "??";

// Badge references stay empty for a hero without a button or a template without that badge, so
// null has to be accepted.
void Show(const aloft::Ref<aloft::GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

void SetText(const aloft::Ref<aloft::Text>& t, const std::string& value) {
  if (t) t->text = value;
}

std::string TextOf(const aloft::Ref<aloft::Text>& t) { return t ? t->text : std::string(); }

// With no GameManager, or an index past the saved table, the hero counts as locked and its badges
// stay up.
bool Unlocked(int index) {
  GameManager* game = GameManager::instance.get();
  return game && index >= 0 && static_cast<std::size_t>(index) < game->UnLockHeros_M.size() &&
         game->UnLockHeros_M[static_cast<std::size_t>(index)];
}

bool TrialOffered(aloft::Engine& engine) {
  // The scene search covers calls made before the shop has published its instance, such as the
  // grid build in start.
  shop* store = shop::instance ? shop::instance.get() : engine.findObjectOfType<shop>();
  return store && store->CanTrailTheCharacter;
}

// The badge picture and amount of a price type.
const char* PriceIcon(const std::string& type) {
  if (type == "COIN") return "coin";
  if (type == "GEMS") return "gem";
  if (type == "VIDEO_ADS") return "play";
  // The empty name doubles as the mark of an unknown price type: BuildGrid tests for it to decide
  // whether a price badge is shown.
  return "";
}

// Component and operation are given as strings, so the compiler does not check them against the
// reflected names.
aloft::ButtonBinding Binding(aloft::GameObject* target, const char* component,
                             const char* operation, int index) {
  aloft::ButtonBinding b;
  b.target = target;
  b.component = component;
  b.operation = operation;
  b.argument = aloft::Value(index);
  return b;
}

}  // namespace

void Character_info::awake() {
  try {
    const Roster roster = GameRoster(engine());
    CHARACTER_INFO = roster.characterInfo();
    HinchMens = roster.henchmanRecords();
  } catch (const aloft::ContentError&) {
    // Checked at start-up; a menu without a roster shows no heroes.
  }
}

void Character_info::start() {
  instance = this;
  // The grids show the unlock table of the save, which the game state has read by now.
  BuildHeroGrids();
  // Heroes 31 to 40 never lock, but their badges are hidden the same way at start-up.
  HideLockBadges(kFirstLockable, 40);
  // Henchmen are numbered from 1, so 160 of them need 161 entries. A longer list keeps its extra
  // records, and entry 0 is left as loaded.
  if (HinchMens.size() < 161) HinchMens.resize(161);
  for (int i = 1; i <= 160; ++i) {
    Hinchmen_Scripts& h = HinchMens[static_cast<std::size_t>(i)];
    // The name from the roster is overwritten by one made from the index: 52 gives
    // "ninja_MIDREL52" and 53 gives "Special_warrior53".
    h.Name = (i <= 52 ? "ninja_MIDREL" : "Special_warrior") + std::to_string(i);
    if (h.easy) {
      if (GameManager* game = GameManager::instance.get()) {
        // One record marked easy is enough to switch the whole game to Easy, and the other three
        // difficulties are cleared with it so that only one is set.
        game->Easy = true;
        game->Normal = game->Hell = game->Impossible = false;
      }
    }
  }
}

// Both ends are included, and the loop stops at the end of the roster. It only ever hides badges,
// so a hero that becomes locked again needs a grid rebuild.
void Character_info::HideLockBadges(int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (static_cast<std::size_t>(i) >= CHARACTER_INFO.size()) break;
    if (!Unlocked(i)) continue;
    character_info_variable& hero = CHARACTER_INFO[static_cast<std::size_t>(i)];
    Show(hero.PriceTypeImage, false);
    Show(hero.lockImage, false);
    Show(hero.Lockimage_S_T, false);
    Show(hero.PriceTypeImage_S_T, false);
  }
}

void Character_info::TrailImageOnkrrheh() {
  const bool offered = TrialOffered(engine());
  for (int i = kFirstLockable; i <= kLastLockable; ++i) {
    if (static_cast<std::size_t>(i) >= CHARACTER_INFO.size()) break;
    character_info_variable& hero = CHARACTER_INFO[static_cast<std::size_t>(i)];
    // Set both ways, so a call after the offer ends or the hero is unlocked also takes the badge
    // down.
    Show(hero.TRAIL_iMAGE, offered && !Unlocked(i));
  }
}

void Character_info::CharcterInfo_Player(int index) {
  // An index below 1 means no hero: the player side shows unknown stats, while the box of the side
  // being picked and the shared picker keep their text.
  if (index < 1) {
    for (auto* t : {&ATK, &HP, &CHAKRA, &NAME, &CRIT}) SetText(*t, kUnknownStat);
    return;
  }
  if (static_cast<std::size_t>(index) >= CHARACTER_INFO.size()) return;
  CharacterSelection* picker = CharacterSelection::instance.get();
  // The picker's Player and Enemy flags choose the side to fill, so without a picker nothing is
  // written.
  if (!picker) return;
  const character_info_variable& hero = CHARACTER_INFO[static_cast<std::size_t>(index)];
  // The order attack, hp, chakra, crit, name must match the side and box arrays below, since they
  // are paired by position.
  const std::string stats[] = {std::to_string(hero.akt), std::to_string(hero.hp),
                               std::to_string(hero.chakra), std::to_string(hero.crit), hero.name};
  if (picker->Player) {
    aloft::Ref<aloft::Text>* side[] = {&ATK, &HP, &CHAKRA, &CRIT, &NAME};
    for (int k = 0; k < 5; ++k) SetText(*side[k], stats[k]);
    aloft::Ref<aloft::Text>* box[] = {&atk, &hp, &cha, &crit, &Name};
    // The box copies the text of the side widget rather than the stat, so a missing side widget
    // leaves its box empty.
    for (int k = 0; k < 5; ++k) SetText(*box[k], TextOf(*side[k]));
  } else if (picker->Enemy) {
    aloft::Ref<aloft::Text>* side[] = {&ATK_E, &HP_E, &CHAKRA_E, &CRIT_E, &NAME_E};
    for (int k = 0; k < 5; ++k) SetText(*side[k], stats[k]);
    aloft::Ref<aloft::Text>* box[] = {&atk, &hp, &cha, &crit, &Name};
    for (int k = 0; k < 5; ++k) SetText(*box[k], TextOf(*side[k]));
  } else {
    return;
  }
  // The shared picker shows the player side, whichever side was picked.
  SetText(ATk_TP, TextOf(ATK));
  SetText(HP_TP, TextOf(HP));
  SetText(CHAKRA_TP, TextOf(CHAKRA));
  SetText(CRIT_TP, TextOf(CRIT));
  SetText(NAME_TP, TextOf(NAME));
}

// Writes the opponent side directly, without asking the picker which side is active or touching
// the shared boxes.
void Character_info::CharcterInfo_Enemy(int index) {
  aloft::Ref<aloft::Text>* side[] = {&ATK_E, &HP_E, &CHAKRA_E, &CRIT_E, &NAME_E};
  if (index < 1) {
    for (auto* t : side) SetText(*t, kUnknownStat);
    return;
  }
  if (static_cast<std::size_t>(index) >= CHARACTER_INFO.size()) return;
  const character_info_variable& hero = CHARACTER_INFO[static_cast<std::size_t>(index)];
  const std::string stats[] = {std::to_string(hero.akt), std::to_string(hero.hp),
                               std::to_string(hero.chakra), std::to_string(hero.crit), hero.name};
  for (int k = 0; k < 5; ++k) SetText(*side[k], stats[k]);
}

void Character_info::BuildHeroGrids() {
  BuildGrid(HeroGridVS.get(), false);
  BuildGrid(HeroGridStoryTournamentAndPractice.get(), true);
}

void Character_info::BuildGrid(aloft::GameObject* grid, bool sharedPicker) {
  if (!grid || !HeroButton) return;
  // Clears the buttons of an earlier build, so calling BuildHeroGrids again does not double them.
  for (const auto& child : grid->children()) engine().destroy(*child);
  aloft::GameObject* target = Picker ? Picker.get() : &gameObject();
  // Index 0 never gets a button, in line with the stat methods, which treat an index below 1 as no
  // hero.
  for (std::size_t i = 1; i < CHARACTER_INFO.size(); ++i) {
    character_info_variable& hero = CHARACTER_INFO[i];
    if (hero.name.empty()) continue;  // no hero of the roster at this index
    const int index = static_cast<int>(i);
    aloft::GameObject& button = engine().instantiate(*HeroButton, grid);
    button.setName("Hero " + std::to_string(index));
    if (auto* b = button.getComponent<aloft::Button>()) {
      b->onClick = {Binding(target, "CharacterSelection", "ChSelection", index),
                    Binding(target, "Character_info", "CharcterInfo_Player", index)};
    }
    if (auto* portrait = button.findChild("Portrait"))
      if (auto* img = portrait->getComponent<aloft::Image>()) img->sprite = hero.CharacterDP;
    if (auto* label = button.findChild("Name"))
      if (auto* t = label->getComponent<aloft::Text>()) t->text = hero.name;
    aloft::GameObject* lock = button.findChild("Lock");
    aloft::GameObject* price = button.findChild("Price");
    aloft::GameObject* trial = button.findChild("Trial");
    if (price) {
      if (auto* icon = price->findChild("Icon"))
        if (auto* img = icon->getComponent<aloft::Image>())
          img->sprite.name = PriceIcon(hero.price_Type);
      // A video price reads as a count, so 10 videos show "x10" while 10 coins show "10".
      if (auto* amount = price->findChild("Amount"))
        if (auto* t = amount->getComponent<aloft::Text>())
          t->text = hero.price_Type == "VIDEO_ADS" ? "x" + std::to_string(hero.Price_Amount)
                                                   : std::to_string(hero.Price_Amount);
    }
    // A hero without a price never locks; the others show their badges until unlocked.
    const bool priced = !std::string(PriceIcon(hero.price_Type)).empty();
    // Heroes 1 to 3 are never locked here, whatever the save says. The price badge needs a known
    // price type as well.
    const bool locked = index >= kFirstLockable && !Unlocked(index);
    if (lock) lock->setActive(locked);
    if (price) price->setActive(locked && priced);
    // Each grid has its own fields in the record, so building the second does not lose the first
    // one's badges. HideLockBadges clears both sets; the trial badge is kept for the VS grid
    // alone.
    if (sharedPicker) {
      hero.Lockimage_S_T = lock;
      hero.PriceTypeImage_S_T = price;
      if (trial) trial->setActive(false);
    } else {
      hero.lockImage = lock;
      hero.PriceTypeImage = price;
      hero.TRAIL_iMAGE = trial;
      if (trial)
        trial->setActive(TrialOffered(engine()) && locked && index >= kFirstLockable &&
                         index <= kLastLockable);
    }
  }
}

ALOFT_REFLECT(Character_info) {
  r.order(-60);
  ALOFT_MEMBER(CHARACTER_INFO);
  ALOFT_MEMBER(HinchMens);
  ALOFT_MEMBER(ATK);
  ALOFT_MEMBER(HP);
  ALOFT_MEMBER(CHAKRA);
  ALOFT_MEMBER(CRIT);
  ALOFT_MEMBER(NAME);
  ALOFT_MEMBER(ATK_E);
  ALOFT_MEMBER(HP_E);
  ALOFT_MEMBER(CHAKRA_E);
  ALOFT_MEMBER(CRIT_E);
  ALOFT_MEMBER(NAME_E);
  ALOFT_MEMBER(atk);
  ALOFT_MEMBER(hp);
  ALOFT_MEMBER(cha);
  ALOFT_MEMBER(crit);
  ALOFT_MEMBER(Name);
  ALOFT_MEMBER(ATk_TP);
  ALOFT_MEMBER(HP_TP);
  ALOFT_MEMBER(CHAKRA_TP);
  ALOFT_MEMBER(CRIT_TP);
  ALOFT_MEMBER(NAME_TP);
  ALOFT_MEMBER(NAME_CH);
  ALOFT_MEMBER(HeroGridVS);
  ALOFT_MEMBER(HeroGridStoryTournamentAndPractice);
  ALOFT_MEMBER(HeroButton);
  ALOFT_MEMBER(Picker);
  // BuildGrid binds this method by its exact name in a string, so renaming only one of the two
  // breaks the buttons.
  ALOFT_MEMBER(CharcterInfo_Player);
  ALOFT_MEMBER(CharcterInfo_Enemy);
  ALOFT_MEMBER(TrailImageOnkrrheh);
  ALOFT_MEMBER(BuildHeroGrids);
  ALOFT_STATIC(instance);
}
