#pragma once
// The one roster of the game: the heroes (assets/roster/heroes.json) and the story henchman
// templates (assets/roster/henchmen.json). The spawner's records, the fight's portraits and
// display names and the menu's hero and henchman records are all built from it, so they
// cannot disagree. Both files are checked at start-up (CheckRoster): a problem is a content
// error naming the file, the JSON pointer and what is wrong.
//
//   heroes.json:   {"heroes": [{"index": 1, "name": "Tavrin", "skeleton": "tavrin",
//                               "portrait": "portrait/tavrin",
//                               "player": "Fighters/Tavrin/Player",
//                               "enemy": "Fighters/Tavrin/Enemy",
//                               "akt": 0, "hp": 0, "chakra": 0, "crit": 0,
//                               "price_Type": "COIN", "Price_Amount": 0,
//                               "animationClip": "idle_tavrin",
//                               "countKey": "", "buttonId": 0, "previewSlot": 0,
//                               "unlockPanelSlot": 0}, ...]}
//   henchmen.json: {"henchmen": [{"entry": 1, "name": "Henchman 1",
//                                 "enemy": "Fighters/Hestan/Enemy",
//                                 "portrait": "portrait/hestan", "difficulty": "normal"}, ...]}
//
// A hero's index is its roster index (1 to 40; 0 means no hero); the stats, price and preview
// animation are optional. A hero sold for videos names the stored-setting key that counts its
// watched videos ("countKey", also the id its video button passes), its advert-id entry
// ("buttonId") and its preview on the hero-unlocked panel ("unlockPanelSlot"); a hero with a
// ready-made preview names its slot ("previewSlot", 1 to 10; 0 or absent: the generic preview).
// A hero without a price type starts unlocked on a fresh save; one that starts locked needs one. A
// henchman entry is the template the story's henchman indices map to (entries 1 to 17, by the
// spawner's blocks); its portrait and difficulty ("easy", "normal", "hard" or "imposible",
// optional) go to every henchman of its block.

#include <optional>
#include <string>
#include <vector>

#include "fighter/player/Character_Spawner_Details_Strings.h"
#include "menu/Hinchmen_Scripts.h"
#include "menu/character_info_variable.h"
#include "platform/render/Assets.h"

namespace aloft {
class ContentLibrary;
class Engine;
}  // namespace aloft

inline constexpr int kLastRosterIndex = 40;
inline constexpr int kLastHenchmanEntry = 17;
inline constexpr int kLastHenchman = 160;
inline constexpr int kLastNinjaHenchman = 52;  // the henchmen named "ninja_MIDREL"; then warriors

// The name story mode shows for henchman `index`.
std::string HenchmanName(int index);
// A henchman portrait may show the henchman in the skin the fight gives it: "{skin}" in the
// roster's portrait ("portrait/henchman/{skin}") becomes that henchman's skin ("hair_5").
inline constexpr const char* kSkinPlaceholder = "{skin}";
std::string HenchmanPortrait(const std::string& portrait, int index);

struct RosterHero {
  int index = 0;
  std::string name;
  std::string skeleton;
  std::string portrait;
  std::string playerTemplate;
  std::string enemyTemplate;
  int akt = 0, hp = 0, chakra = 0, crit = 0;
  std::string price_Type;
  int Price_Amount = 0;
  std::string animationClip;
  std::string countKey;     // video heroes: the stored-setting key counting watched videos
  int buttonId = 0;         // video heroes: their entry of the advert ids
  int previewSlot = 0;      // 1 to 10: a ready-made preview; 0: the generic one
  int unlockPanelSlot = 0;  // video heroes: the preview on the hero-unlocked panel
};

struct RosterHenchman {
  int entry = 0;
  std::string name;
  std::string enemyTemplate;
  std::string portrait;
  std::string difficulty;
};

struct Roster {
  std::vector<RosterHero> heroes;        // by index, ascending
  std::vector<RosterHenchman> henchmen;  // by entry, ascending

  const RosterHero* hero(int index) const;
  // The hero whose watched videos are counted under `key`, or null.
  const RosterHero* videoHero(const std::string& key) const;
  // The indices the roster holds, for messages: "1-4", or "1-4, 7, 9-12"; "none" when empty.
  std::string heroIndices() const;
  // Empty when the roster holds `index`; otherwise why it is refused, with the valid indices.
  std::string refusal(int index) const;

  // Records by roster index (entry 0 and gaps are empty records).
  std::vector<Character_Spawner_Details_Strings> spawnerHeroes() const;
  // Records by henchman entry (entry 0 and gaps are empty records).
  std::vector<Character_Spawner_Details_Strings> spawnerHenchmen() const;
  std::vector<aloft::Sprite> portraits() const;
  std::vector<character_info_variable> characterInfo() const;
  // One record per henchman index 0 to 160: its name ("ninja_MIDREL" and the number up to 52,
  // "Special_warrior" and the number from 53 on), its block's portrait and difficulty.
  std::vector<Hinchmen_Scripts> henchmanRecords() const;
};

inline constexpr const char* kHeroRosterFile = "roster/heroes.json";
inline constexpr const char* kHenchmanRosterFile = "roster/henchmen.json";

// Reads both files and checks their form (not yet what they name). A missing henchman file
// reads as no henchmen; a missing hero file as no heroes. Throws ContentError.
Roster ReadRoster(aloft::ContentLibrary& content);
// Reads and checks everything the roster names: templates that exist and carry the fighter
// parts, skeletons that exist and match the templates' figures, portraits that can be drawn.
Roster CheckRoster(aloft::ContentLibrary& content);
// The roster of the running game (read again each time: it is small and read at fight start).
Roster GameRoster(aloft::Engine& engine);
