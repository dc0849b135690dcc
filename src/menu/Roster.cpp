/*
 * Reads the hero and henchman lists from JSON into a Roster and turns it into the tables other
 * code indexes by number. ReadRoster checks each record by itself, refuses duplicates and sorts by
 * number; CheckRoster does the same and then compares the records with the templates, skeletons
 * and pictures they name. The table builders rely on that order, since they size their result from
 * the last record. Faults in the content are thrown as ContentError with the file and the place in
 * it, so a Roster that is returned has passed the checks of its reader.
 */
#include "menu/Roster.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "fighter/player/FighterRosterCheck.h"
#include "fighter/player/TechniqueContentCheck.h"
#include "fighter/player/sp_p.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/render/PictureBook.h"
#include "platform/skeleton/Skeleton.h"
#include "presentation/Skeleton_Animation_Utilities.h"
#include "state/GameManager.h"

namespace {

using nlohmann::json;

// Reads one record's fields, naming the file and the pointer of whatever is wrong.
class RecordReader {
 public:
  // The file name and the JSON record are held by reference and must outlive the reader; the
  // pointer is often built from a temporary, so it is kept by value.
  RecordReader(const std::string& file, std::string pointer, const json& j)
      : file_(file), pointer_(std::move(pointer)), j_(j) {
    if (!j.is_object()) fail("", "expected an object, got " + aloft::DescribeJson(j));
  }

  // Optional keys fall back to defaults when absent, so without this check a misspelt "chakra"
  // would quietly read as 0.
  void onlyKeys(std::initializer_list<const char*> keys) const {
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
        fail(it.key(), "unknown key");
  }

  // An absent optional text reads as "", and an optional text may also be empty. A required one
  // must be present and not empty.
  std::string text(const char* key, bool required) const {
    if (!j_.contains(key)) {
      // A missing key has no place of its own, so the error points at the record; a wrong value
      // below points at the key.
      if (required) fail("", std::string("needs \"") + key + "\"");
      return "";
    }
    const json& v = j_[key];
    if (!v.is_string()) fail(key, "expected a text, got " + aloft::DescribeJson(v));
    if (required && v.get<std::string>().empty()) fail(key, "must not be empty");
    return v.get<std::string>();
  }

  // An absent optional number reads as 0, so callers cannot tell it from a written 0. A number
  // with a decimal point, even 3.0, is refused.
  int whole(const char* key, bool required) const {
    if (!j_.contains(key)) {
      if (required) fail("", std::string("needs \"") + key + "\"");
      return 0;
    }
    const json& v = j_[key];
    if (!v.is_number_integer()) fail(key, "expected a whole number, got " + aloft::DescribeJson(v));
    return v.get<int>();
  }

  // Never returns, so the code after a failed check can rely on the value having the right type.
  // An empty key means the record as a whole.
  [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
    throw aloft::ContentError(file_, key.empty() ? pointer_ : pointer_ + "/" + key, problem);
  }

 private:
  const std::string& file_;
  std::string pointer_;
  const json& j_;
};

// The list under `key` in a roster file, or an empty list when the file is not there.
json ReadList(aloft::ContentLibrary& content, const std::string& file, const char* key) {
  std::error_code ec;
  // A missing file is allowed and gives an empty roster; a file that exists but is malformed is an
  // error. The error code overload keeps the file test from throwing.
  if (!std::filesystem::is_regular_file(content.root() / file, ec)) return json::array();
  // With exceptions switched off, bad JSON comes back as a discarded value, which is then reported
  // with the file's name.
  json j = json::parse(content.readText(file), nullptr, false);
  if (j.is_discarded()) throw aloft::ContentError(file, "/", "not valid JSON");
  if (!j.is_object() || !j.contains(key) || !j[key].is_array())
    throw aloft::ContentError(file, "/", std::string("expected {\"") + key + "\": [...]}");
  // The file holds a single list, so a second top-level key is refused rather than ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != key) throw aloft::ContentError(file, "/" + it.key(), "unknown key");
  return j[key];
}

// Turns one record into a hero, or throws at the first rule it breaks. Only rules that need
// nothing but the record are checked here; whether the templates, skeleton and portrait exist is
// left to CheckRoster.
RosterHero ReadHero(const std::string& file, const std::string& at, const json& j) {
  RecordReader r(file, at, j);
  r.onlyKeys({"index", "name", "skeleton", "portrait", "player", "enemy", "akt", "hp", "chakra",
              "crit", "price_Type", "Price_Amount", "animationClip", "countKey", "buttonId",
              "previewSlot", "unlockPanelSlot"});
  RosterHero h;
  h.index = r.whole("index", true);
  // Tested ahead of the range so that 0, the number for no hero, gets its own explanation.
  if (h.index == 0) r.fail("index", "index 0 means no hero; heroes are 1 to 40");
  if (h.index < 1 || h.index > kLastRosterIndex)
    r.fail("index", "hero index " + std::to_string(h.index) + " is outside 1 to 40");
  h.name = r.text("name", true);
  h.skeleton = r.text("skeleton", false);  // none for a hero drawn without a skeleton
  h.portrait = r.text("portrait", true);
  h.playerTemplate = r.text("player", true);
  h.enemyTemplate = r.text("enemy", true);
  h.akt = r.whole("akt", false);
  h.hp = r.whole("hp", false);
  h.chakra = r.whole("chakra", false);
  h.crit = r.whole("crit", false);
  h.price_Type = r.text("price_Type", false);
  if (!h.price_Type.empty() && h.price_Type != "COIN" && h.price_Type != "GEMS" &&
      h.price_Type != "VIDEO_ADS")
    r.fail("price_Type",
           "expected \"COIN\", \"GEMS\" or \"VIDEO_ADS\" (or no price type for "
           "a hero every new save owns), got \"" +
               h.price_Type + "\"");
  h.Price_Amount = r.whole("Price_Amount", false);
  if (h.Price_Amount < 0) r.fail("Price_Amount", "a price cannot be negative");
  // A price type and a price go together: "COIN" with no Price_Amount reads as 0 and is refused.
  if (!h.price_Type.empty() && h.Price_Amount == 0)
    r.fail("Price_Amount", "a hero sold for " + h.price_Type + " needs a price above 0");
  // Without a price type there is no way to buy the hero, so that is accepted only for heroes a
  // new save already owns.
  if (h.price_Type.empty() && !GameManager::HeroUnlockedOnFreshSave(h.index))
    r.fail("", "hero " + std::to_string(h.index) +
                   " starts locked on a new save, so it needs a price (\"price_Type\")");
  h.animationClip = r.text("animationClip", false);
  h.countKey = r.text("countKey", false);
  h.buttonId = r.whole("buttonId", false);
  h.previewSlot = r.whole("previewSlot", false);
  h.unlockPanelSlot = r.whole("unlockPanelSlot", false);
  // The count key is tied to video heroes in both directions: they must have one, and others must
  // not. Roster::videoHero depends on this to find a hero by its key.
  const bool video = h.price_Type == "VIDEO_ADS";
  if (video && h.countKey.empty())
    r.fail("", "a hero sold for videos needs \"countKey\", the setting that counts its videos");
  if (!video && !h.countKey.empty())
    r.fail("countKey", "only a hero sold for videos (\"VIDEO_ADS\") counts watched videos");
  // Also catches an absent id, which reads as 0.
  if (video && h.buttonId <= 0)
    r.fail("", "a hero sold for videos needs \"buttonId\", its entry of the advert ids");
  if (h.previewSlot < 0 || h.previewSlot > 10)
    r.fail("previewSlot", "preview slot " + std::to_string(h.previewSlot) +
                              " is outside 1 to 10 (0 or none: the generic preview)");
  if (h.unlockPanelSlot < 0 || h.unlockPanelSlot > 10)
    r.fail("unlockPanelSlot",
           "preview slot " + std::to_string(h.unlockPanelSlot) + " is outside 0 to 10");
  return h;
}

// A henchman record is keyed by `entry`, not by henchman index; henchmanRecords maps indices onto
// entries. Portrait and difficulty may be left out.
RosterHenchman ReadHenchman(const std::string& file, const std::string& at, const json& j) {
  RecordReader r(file, at, j);
  r.onlyKeys({"entry", "name", "enemy", "portrait", "difficulty"});
  RosterHenchman h;
  h.entry = r.whole("entry", true);
  if (h.entry < 1 || h.entry > kLastHenchmanEntry)
    r.fail("entry", "henchman entry " + std::to_string(h.entry) + " is outside 1 to 17");
  h.name = r.text("name", true);
  h.enemyTemplate = r.text("enemy", true);
  h.portrait = r.text("portrait", false);
  h.difficulty = r.text("difficulty", false);
  if (!h.difficulty.empty() && h.difficulty != "easy" && h.difficulty != "normal" &&
      h.difficulty != "hard" && h.difficulty != "imposible")
    r.fail("difficulty", "expected \"easy\", \"normal\", \"hard\" or \"imposible\"");
  return h;
}

// Refuses a key used twice, then sorts ascending. `key` picks the number to compare, and the two
// names only serve the message.
template <class Record, class Key>
void SortUnique(std::vector<Record>& list, Key key, const std::string& file, const char* listName,
                const char* what) {
  std::map<int, std::size_t> seen;
  // Duplicates are looked for before sorting, while `i` is still the position in the file. Numbers
  // 3, 1, 3 fail at the third record, "/heroes/2".
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!seen.emplace(key(list[i]), i).second)
      throw aloft::ContentError(
          file, "/" + std::string(listName) + "/" + std::to_string(i),
          std::string(what) + " " + std::to_string(key(list[i])) + " is listed twice");
  // heroIndices and the table builders need this ascending order: they look for neighbours or take
  // the last record as the highest number.
  std::sort(list.begin(), list.end(),
            [&](const Record& a, const Record& b) { return key(a) < key(b); });
}

// Two heroes cannot count their videos under one key, pass one advert id or share a
// ready-made preview. `heroes` is the file's list, so the pointer names the second one.
void CheckSharedKeys(const json& heroes, const std::string& file) {
  // Each map goes from a value to the position of the first hero that used it, so the message can
  // name that hero. The records must have passed ReadHero already, because the fields are read
  // here without type checks.
  std::map<std::string, std::size_t> keys;
  std::map<int, std::size_t> buttons, previews;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const json& h = heroes[i];
    const std::string at = "/heroes/" + std::to_string(i);
    // Empty keys, and zero ids and slots below, mean none, and many heroes may have none.
    if (const std::string key = h.value("countKey", ""); !key.empty())
      if (auto [it, fresh] = keys.emplace(key, i); !fresh)
        throw aloft::ContentError(file, at + "/countKey",
                                  "count key \"" + key + "\" is already hero " +
                                      std::to_string(heroes[it->second]["index"].get<int>()) +
                                      "'s");
    if (const int id = h.value("buttonId", 0); id > 0)
      if (auto [it, fresh] = buttons.emplace(id, i); !fresh)
        throw aloft::ContentError(file, at + "/buttonId",
                                  "advert id entry " + std::to_string(id) + " is already hero " +
                                      std::to_string(heroes[it->second]["index"].get<int>()) +
                                      "'s");
    if (const int slot = h.value("previewSlot", 0); slot > 0)
      if (auto [it, fresh] = previews.emplace(slot, i); !fresh)
        throw aloft::ContentError(file, at + "/previewSlot",
                                  "preview slot " + std::to_string(slot) + " is already hero " +
                                      std::to_string(heroes[it->second]["index"].get<int>()) +
                                      "'s");
  }
}

// --- What the roster names -------------------------------------------------------------------

bool SkeletonExists(aloft::ContentLibrary& content, const std::string& name) {
  // A name with ".." counts as missing, which keeps the lookup inside the skeletons folder. The
  // error code overload makes a failed file test read as false.
  std::error_code ec;
  return name.find("..") == std::string::npos &&
         std::filesystem::is_regular_file(content.root() / "skeletons" / (name + ".json"), ec);
}

// The skeleton the template's figure draws, or "" when it has no figure.
std::string FigureOf(const aloft::GameObject& t) {
  if (auto* s = t.getComponentInChildren<aloft::SkeletonAnimation>(true)) return s->skeleton;
  return "";
}

// Why `portrait` cannot be shown for a fighter drawn with `skeleton` ("" when it can): a picture
// of the picture book, or "<picture with a figure>/<skeleton>[/<skin>]" showing the fighter's
// own skeleton.
std::string PortraitProblem(aloft::ContentLibrary& content, const std::string& portrait,
                            const std::string& skeleton) {
  const auto book = aloft::LoadPictureBook(content);
  // The full name is tried first, so a picture whose own name contains a slash is found before the
  // text is split.
  if (book->count(portrait)) return "";
  const auto slash = portrait.find('/');
  // Without a slash there is no figure part, and the lookup ends as not found. Otherwise the part
  // before the first slash must be a picture that has a figure.
  const auto it = slash == std::string::npos ? book->end() : book->find(portrait.substr(0, slash));
  if (it == book->end() || !it->second.figure)
    return "no picture named '" + portrait +
           "' (a picture of pictures/, or a picture with a figure followed by /<skeleton>)";
  // For "frame/heroA/red" this takes "heroA/red" and then cuts it to "heroA". With no skin part
  // the second cut changes nothing. The skin name is not checked.
  std::string figure = portrait.substr(slash + 1);
  figure = figure.substr(0, figure.find('/'));
  if (!SkeletonExists(content, figure))
    return "portrait '" + portrait + "' names the skeleton '" + figure +
           "', which does not exist (skeletons/" + figure + ".json)";
  // An empty `skeleton` means the caller has none to compare with, so any existing figure is
  // accepted.
  if (!skeleton.empty() && figure != skeleton)
    return "portrait '" + portrait + "' shows the skeleton '" + figure + "', but the fighter is '" +
           skeleton + "'";
  return "";
}

// Checks one template in steps that build on each other: it must load before its parts can be
// inspected, and techniques are examined only for players. `at` is the place in the roster file
// that gets the blame, not the template's own file.
void CheckFighter(aloft::ContentLibrary& content, const std::string& file, const std::string& at,
                  const std::string& path, const std::string& skeleton, bool player,
                  bool checkFigure = true) {
  const std::string side = player ? "player" : "enemy";
  aloft::GameObject* t = content.tryResource(path);
  if (!t)
    throw aloft::ContentError(
        file, at, "no " + side + " template '" + path + "' (resources/" + path + ".json)");
  // The part checks answer with text, empty when nothing is missing, so the first character
  // decides.
  if (const char* missing = player ? MissingPlayerPart(*t) : MissingEnemyPart(*t); *missing)
    throw aloft::ContentError(file, at, side + " template '" + path + "' " + missing);
  if (player)
    if (const std::string problem = TechniqueProblem(*t, content); !problem.empty())
      throw aloft::ContentError(file, at, "player template '" + path + "': " + problem);
  // Henchman records name no skeleton, so their templates have nothing to be compared with.
  if (!checkFigure) return;
  const std::string figure = FigureOf(*t);
  auto shown = [](const std::string& s) { return s.empty() ? std::string("none") : "'" + s + "'"; };
  // Two empty names match, so a hero without a skeleton passes when the template has no figure
  // either. A name on one side only is an error.
  if (figure != skeleton)
    throw aloft::ContentError(file, at,
                              side + " template '" + path + "' draws the skeleton " +
                                  shown(figure) + ", but the roster says " + shown(skeleton));
}

}  // namespace

// --- Roster ---------------------------------------------------------------------------------

const RosterHero* Roster::hero(int index) const {
  // The result points into `heroes` and is null for an unknown index. It is valid only while this
  // Roster lives and its list is unchanged, so keep the Roster that GameRoster returns before
  // asking for a hero.
  for (const auto& h : heroes)
    if (h.index == index) return &h;
  return nullptr;
}

const RosterHero* Roster::videoHero(const std::string& key) const {
  // Heroes not sold for videos have an empty count key, so an empty search would match the first
  // of them.
  if (key.empty()) return nullptr;
  for (const auto& h : heroes)
    if (h.countKey == key) return &h;
  return nullptr;
}

// Lists the numbers in short form for messages: 1, 2, 3, 7, 9, 10 becomes "1-3, 7, 9-10".
std::string Roster::heroIndices() const {
  std::string out;
  for (std::size_t i = 0; i < heroes.size();) {
    // `j` moves to the end of the run of consecutive numbers that starts at `i`; the next round
    // begins after it. Heroes out of order would be split into more runs.
    std::size_t j = i;
    while (j + 1 < heroes.size() && heroes[j + 1].index == heroes[j].index + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(heroes[i].index);
    if (j > i) out += "-" + std::to_string(heroes[j].index);
    i = j + 1;
  }
  return out.empty() ? "none" : out;
}

// An empty text means the index is in the roster; otherwise it is the reason to show, with the
// valid numbers.
std::string Roster::refusal(int index) const {
  if (hero(index)) return "";
  const std::string valid = "; the roster holds heroes " + heroIndices();
  if (index == 0) return "hero 0 means no hero" + valid;
  return "the roster has no hero " + std::to_string(index) + valid;
}

std::vector<Character_Spawner_Details_Strings> Roster::spawnerHeroes() const {
  // The hero index is the position in the table, so the size is the highest index plus one. Heroes
  // 1, 2 and 5 give six entries, of which 0, 3 and 4 hold only their number. An empty roster still
  // gives entry 0.
  std::vector<Character_Spawner_Details_Strings> out(heroes.empty() ? 1 : heroes.back().index + 1);
  for (std::size_t i = 0; i < out.size(); ++i) out[i].number = std::to_string(i);
  for (const auto& h : heroes) {
    auto& r = out[static_cast<std::size_t>(h.index)];
    r.name = h.name;
    r.Player_Address = h.playerTemplate;
    r.enemyName = h.name + " (enemy)";
    r.Enemy_Address = h.enemyTemplate;
  }
  return out;
}

// Same layout, but positioned by henchman entry, and with no player address because a henchman has
// only an enemy template.
std::vector<Character_Spawner_Details_Strings> Roster::spawnerHenchmen() const {
  std::vector<Character_Spawner_Details_Strings> out(henchmen.empty() ? 1
                                                                      : henchmen.back().entry + 1);
  for (std::size_t i = 0; i < out.size(); ++i) out[i].number = std::to_string(i);
  for (const auto& h : henchmen) {
    auto& r = out[static_cast<std::size_t>(h.entry)];
    r.name = h.name;
    r.Enemy_Address = h.enemyTemplate;
  }
  return out;
}

std::vector<aloft::Sprite> Roster::portraits() const {
  // Sized like spawnerHeroes and characterInfo, so one hero index fits all three tables. Gaps keep
  // a sprite without a name.
  std::vector<aloft::Sprite> out(heroes.empty() ? 1 : heroes.back().index + 1);
  for (const auto& h : heroes) out[static_cast<std::size_t>(h.index)].name = h.portrait;
  return out;
}

// Carries the figures, price and portrait, but not the count key, advert id or preview slots;
// those are read from the record that hero() returns.
std::vector<character_info_variable> Roster::characterInfo() const {
  std::vector<character_info_variable> out(heroes.empty() ? 1 : heroes.back().index + 1);
  for (const auto& h : heroes) {
    auto& r = out[static_cast<std::size_t>(h.index)];
    r.name = h.name;
    r.akt = h.akt;
    r.hp = h.hp;
    r.chakra = h.chakra;
    r.crit = h.crit;
    r.price_Type = h.price_Type;
    r.Price_Amount = h.Price_Amount;
    r.animationClip = h.animationClip;
    r.CharacterDP.name = h.portrait;
  }
  return out;
}

std::vector<Hinchmen_Scripts> Roster::henchmanRecords() const {
  // Sized by the highest henchman index rather than by the file, so the table has the same length
  // even when the file is absent. Entry 0 stays blank.
  std::vector<Hinchmen_Scripts> out(kLastHenchman + 1);
  for (int i = 1; i <= kLastHenchman; ++i) {
    out[static_cast<std::size_t>(i)].Name = HenchmanName(i);
    // The record comes from the entry this index maps to. If the file does not list that entry,
    // only the name is filled in.
    const int entry = sp_p::HenchmanEntry(i);
    for (const auto& h : henchmen) {
      if (h.entry != entry) continue;
      auto& r = out[static_cast<std::size_t>(i)];
      // The portrait is resolved for the index, not the entry, so indices that share an entry can
      // still show different skins.
      r.Ch_DP.name = HenchmanPortrait(h.portrait, i);
      // With no difficulty in the record all four flags stay false; otherwise one is true, as
      // ReadHenchman accepts just these four words.
      r.easy = h.difficulty == "easy";
      r.normal = h.difficulty == "normal";
      r.hard = h.difficulty == "hard";
      r.imposible = h.difficulty == "imposible";
    }
  }
  return out;
}

// A portrait without the placeholder, including an empty one, comes back unchanged. Only the first
// placeholder is replaced.
std::string HenchmanPortrait(const std::string& portrait, int index) {
  const auto at = portrait.find(kSkinPlaceholder);
  if (at == std::string::npos) return portrait;
  bool known = false;
  // `known` is set by the call and decides whether the slot counts: slot 3 gives the skin
  // "hair_3", and an index without a known slot gives "default".
  const int slot = Skeleton_Animation_Utilities::HenchmanSkinSlot(index, known);
  std::string out = portrait;
  out.replace(at, std::string_view(kSkinPlaceholder).size(),
              known ? "hair_" + std::to_string(slot) : std::string("default"));
  return out;
}

// The number added is the henchman's own index in both groups, so the second group carries on
// counting instead of starting again at 1.
std::string HenchmanName(int index) {
  return (index <= kLastNinjaHenchman ? "ninja_MIDREL" : "Special_warrior") + std::to_string(index);
}

// --- Reading and checking -------------------------------------------------------------------

Roster ReadRoster(aloft::ContentLibrary& content) {
  Roster roster;
  const std::string heroFile = kHeroRosterFile;
  const json heroes = ReadList(content, heroFile, "heroes");
  for (std::size_t i = 0; i < heroes.size(); ++i)
    roster.heroes.push_back(ReadHero(heroFile, "/heroes/" + std::to_string(i), heroes[i]));
  // Duplicates must be ruled out before anyone looks up a hero by index, since hero() returns the
  // first match.
  SortUnique(
      roster.heroes, [](const RosterHero& h) { return h.index; }, heroFile, "heroes", "hero");
  // Given the JSON list because the roster's copy has just been sorted and no longer matches
  // positions in the file.
  CheckSharedKeys(heroes, heroFile);

  const std::string henchFile = kHenchmanRosterFile;
  const json henchmen = ReadList(content, henchFile, "henchmen");
  for (std::size_t i = 0; i < henchmen.size(); ++i)
    roster.henchmen.push_back(
        ReadHenchman(henchFile, "/henchmen/" + std::to_string(i), henchmen[i]));
  SortUnique(
      roster.henchmen, [](const RosterHenchman& h) { return h.entry; }, henchFile, "henchmen",
      "henchman entry");
  return roster;
}

// Runs all of ReadRoster's checks, then those that need other content. It loads a template for
// each side of each hero, so it does far more work than GameRoster.
Roster CheckRoster(aloft::ContentLibrary& content) {
  Roster roster = ReadRoster(content);
  // The pointers name the file's own order, which reading sorted: find each record again.
  const json heroes = ReadList(content, kHeroRosterFile, "heroes");
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const std::string at = "/heroes/" + std::to_string(i);
    // Cannot be null as long as the file is the same on both reads: each index listed went through
    // ReadHero into the roster.
    const RosterHero& h = *roster.hero(heroes[i]["index"].get<int>());
    if (!h.skeleton.empty() && !SkeletonExists(content, h.skeleton))
      throw aloft::ContentError(
          kHeroRosterFile, at + "/skeleton",
          "no skeleton '" + h.skeleton + "' (skeletons/" + h.skeleton + ".json)");
    if (std::string p = PortraitProblem(content, h.portrait, h.skeleton); !p.empty())
      throw aloft::ContentError(kHeroRosterFile, at + "/portrait", p);
    CheckFighter(content, kHeroRosterFile, at + "/player", h.playerTemplate, h.skeleton, true);
    CheckFighter(content, kHeroRosterFile, at + "/enemy", h.enemyTemplate, h.skeleton, false);
  }
  const json henchmen = ReadList(content, kHenchmanRosterFile, "henchmen");
  for (std::size_t i = 0; i < henchmen.size(); ++i) {
    const std::string at = "/henchmen/" + std::to_string(i);
    const int entry = henchmen[i]["entry"].get<int>();
    // The search finds a record for the same reason as with the heroes, so the result is used
    // without comparing it with the end.
    const auto& h = *std::find_if(roster.henchmen.begin(), roster.henchmen.end(),
                                  [&](const RosterHenchman& x) { return x.entry == entry; });
    // The empty skeleton is not compared, because the last argument turns the figure check off.
    CheckFighter(content, kHenchmanRosterFile, at + "/enemy", h.enemyTemplate, "", false, false);
    // Index 1 serves only to fill in the placeholder. Any index would do, since PortraitProblem
    // looks at the picture and the skeleton but not at the skin.
    if (!h.portrait.empty())
      if (std::string p = PortraitProblem(content, HenchmanPortrait(h.portrait, 1), ""); !p.empty())
        throw aloft::ContentError(kHenchmanRosterFile, at + "/portrait", p);
  }
  return roster;
}

// Reads both files anew on each call and returns its own copy, so callers with several lookups
// should keep the result. References to templates, skeletons and pictures are not checked on this
// path.
Roster GameRoster(aloft::Engine& engine) { return ReadRoster(engine.content()); }
