/*
 * Turns a tap on a hero into a pick, a trial offer or a purchase offer, and draws the hero in the
 * menu's preview lists. awake copies the roster's looks into looks_, which the slot, video key and
 * skeleton lookups then read; start publishes the instance other menu code goes through. A tap
 * enters at ChSelection, which weighs the unlock table in GameManager and either writes the choice
 * back there or fills the shop's panel. Nearly all drawing ends in ShowHeroIn, which picks between
 * a ready-made preview and the generic figure.
 */
#include "menu/CharacterSelection.h"

#include <array>
#include <string>
#include <utility>

#include "economy/shop.h"
#include "menu/Character_info.h"
#include "menu/MainMenuController.h"
#include "menu/Roster.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/services/Network.h"
#include "platform/services/Settings.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"

aloft::Ref<CharacterSelection> CharacterSelection::instance;

namespace {

using PreviewList = std::vector<aloft::Ref<aloft::GameObject>>;

// Without a roster to ask (a menu started without one): the ten heroes with a ready-made
// preview and its slot, and the six heroes sold for videos with their count key.
constexpr std::array<std::pair<int, int>, 10> kOwnPreviewSlots = {
    {{5, 2}, {6, 3}, {7, 6}, {12, 10}, {13, 5}, {19, 9}, {21, 4}, {24, 7}, {29, 8}, {30, 1}}};
constexpr std::array<std::pair<int, const char*>, 6> kVideoHeroKeys = {
    {{5, "YESKAR"}, {6, "SELVANE"}, {16, "CORVETH"}, {22, "TALLUM"}, {29, "MORLEK"}, {30, "D"}}};

// The state every generic preview can fall back on.
constexpr const char* kIdleState = "idel";

constexpr const char* kNoInternet =
    "NO INTERNET CONNECTION,TURN ON MOBILE DATA OR WIFI AND TRY AGAIN..";

// A null object is skipped, so a scene that leaves a widget or preview slot unset still runs the
// rest of the update.
void Show(aloft::GameObject* o, bool shown) {
  if (o) o->setActive(shown);
}
void Show(const aloft::Ref<aloft::GameObject>& o, bool shown) { Show(o.get(), shown); }

void SetText(const aloft::Ref<aloft::Text>& t, std::string value) {
  if (t) t->text = std::move(value);
}

// The result points into the roster's own vector, so use it at once and don't keep it across a
// change of CHARACTER_INFO. Null means no roster has started yet or the index is outside it.
const character_info_variable* Hero(int index) {
  Character_info* roster = Character_info::instance.get();
  if (!roster || index < 0 || static_cast<std::size_t>(index) >= roster->CHARACTER_INFO.size())
    return nullptr;
  return &roster->CHARACTER_INFO[static_cast<std::size_t>(index)];
}

// The menu's shop (its instance once it has started).
shop* MenuShop(aloft::Engine& engine) {
  if (shop* s = shop::instance.get()) return s;
  return engine.findObjectOfType<shop>();
}

// A hero beyond the end of the saved table counts as locked, so a save shorter than the roster is
// never read out of bounds.
bool Unlocked(const GameManager& game, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < game.UnLockHeros_M.size() &&
         game.UnLockHeros_M[static_cast<std::size_t>(index)];
}

}  // namespace

// A non-null result does not prove that the hero exists: indexes the roster skips hold a default
// entry with empty strings and slot 0.
const CharacterSelection::HeroLook* CharacterSelection::look(int hero) const {
  if (hero < 0 || static_cast<std::size_t>(hero) >= looks_.size()) return nullptr;
  return &looks_[static_cast<std::size_t>(hero)];
}

int CharacterSelection::PreviewSlotOf(int hero) const {
  // Once the roster has been read its answer is final, and the built-in table is not consulted
  // even when the hero has no slot. A slot outside 1 to 10, such as 12, becomes 0 and so means the
  // generic figure.
  if (rosterRead_) {
    const HeroLook* l = look(hero);
    return l && l->previewSlot >= 1 && l->previewSlot <= 10 ? l->previewSlot : 0;
  }
  for (const auto& [index, slot] : kOwnPreviewSlots)
    if (index == hero) return slot;
  return 0;
}

std::string CharacterSelection::VideoKeyOf(int hero) const {
  // The same rule as for slots: a roster that was read decides alone, and an empty key tells
  // OfferPurchase that no video count exists for this hero.
  if (rosterRead_) {
    const HeroLook* l = look(hero);
    return l ? l->countKey : std::string();
  }
  for (const auto& [index, key] : kVideoHeroKeys)
    if (index == hero) return key;
  return "";
}

void CharacterSelection::ShowGenericSlotOnly(PreviewList& list) {
  // Slots past 10 keep whatever state they had; HideAll, in contrast, covers the whole list.
  for (std::size_t i = 0; i < list.size() && i <= 10; ++i) Show(list[i], i == 0);
}

void CharacterSelection::HideAll(PreviewList& list) {
  for (auto& slot : list) Show(slot, false);
}

void CharacterSelection::PlayGeneric(aloft::Animator* generic, int hero) {
  const character_info_variable* record = Hero(hero);
  if (!generic || !record) return;
  // The generic figure takes the hero's own skeleton, as in the fight.
  if (const HeroLook* l = look(hero); l && !l->skeleton.empty()) {
    // The skeleton may sit on the animator's own object or below it, so the object itself is tried
    // first. It is swapped before play is called, so the states start on the right figure.
    aloft::GameObject& figure = generic->gameObject();
    auto* skeleton = figure.getComponent<aloft::SkeletonAnimation>();
    if (!skeleton) skeleton = figure.getComponentInChildren<aloft::SkeletonAnimation>(true);
    if (skeleton) skeleton->skeleton = l->skeleton;
  }
  const std::string& clip = record->animationClip;
  // Idle first (which also loads a controller not yet woken), then the hero's own state.
  generic->play(kIdleState);
  // A clip the controller lacks is not played, which leaves the figure in the idle state started
  // just above.
  if (!clip.empty() && clip != kIdleState && generic->hasState(clip)) generic->play(clip);
}

void CharacterSelection::ShowHeroIn(PreviewList& list, aloft::Animator* generic, int hero) {
  const int own = PreviewSlotOf(hero);
  // A list too short for the hero's slot falls back to the generic figure instead of showing
  // nothing. With the built-in table hero 12 has slot 10: a list of 11 shows it, while a list of
  // 10 shows slot 0.
  if (own != 0 && static_cast<std::size_t>(own) < list.size()) {
    HideAll(list);
    Show(list[static_cast<std::size_t>(own)], true);
    return;
  }
  ShowGenericSlotOnly(list);
  PlayGeneric(generic, hero);
}

void CharacterSelection::ChSelection(int index) {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  // Recorded before any check, so Index follows the last tap even when the hero is locked or not
  // in the roster.
  Index = index;
  const character_info_variable* record = Hero(index);
  // The hero in TempCharacterIndex can be picked while still locked in the save, which is how a
  // hero on trial gets past the unlock table.
  const bool available = Unlocked(*game, index) || index == game->TempCharacterIndex;
  if (available) {
    // A button only exists for a hero the roster holds; anything else picks nothing.
    if (!record) return;
    // Player and Enemy are tested separately, so with both set one tap writes both sides. The mode
    // flags inside are separate too, and the VS preview and the shared one can both be redrawn.
    if (Player) {
      game->CharacterSelectedIndexPlayer = index;
      if (game->ComingFromVSMove) ShowInVS(index);
      if (game->ComingFromeTornament || game->ComingFromeStoryMode ||
          game->ComingFromePracticeMode || stt_mode)
        ShowInStoryTournamentAndPractice(index);
      game->PlayerDisplayName = record->name;
    }
    if (Enemy) {
      game->EnemySelectedIndex = index;
      ShowOpponent(index);
      game->EnemyDisPlayName = record->name;
    }
    return;
  }
  shop* store = MenuShop(engine());
  // Without a shop the tap still goes on to OfferPurchase, which can open the panel and show the
  // hero but leaves prices and buttons alone.
  if (store && store->CanTrailTheCharacter) {
    OfferTrial(index);
    return;
  }
  OfferPurchase(index);
}

void CharacterSelection::OfferTrial(int hero) {
  // The shop is dereferenced unchecked: call this only after MenuShop has returned one, as
  // ChSelection does.
  shop& store = *MenuShop(engine());
  tempChIndex_charceterselction = hero;
  MainMenuController* menu = MainMenuController::instance.get();
  // Checked before any panel or button changes, so an offline tap shows only the warning. The
  // tapped hero is already stored in tempChIndex_charceterselction by then.
  if (!engine().network().reachable()) {
    if (menu) {
      SetText(menu->NoInternetPenalTxtAndWarningText, kNoInternet);
      Show(menu->NoInternetWarningPenal, true);
    }
    return;
  }
  // The trial shares its panel with the purchase offer, so the three buy buttons must go off here,
  // just as OfferPurchase turns the trial button off.
  Show(store.Coin_button, false);
  Show(store.Gems_button, false);
  Show(store.VIDEO_ADS_BUTTON, false);
  Show(store.Trail_button, true);
  if (menu) Show(menu->buy_character_penal, true);
  ShowGenericSlotOnly(IdleNewCha);
  ShowHeroIn(IdleBuyChPenal, character_Info_Animator.get(), hero);
  SetText(store.Character_Info_Text_About_Coin_gems_and_trail,
          "YOU CAN TRAIL CHARACTER ONCE PER 15 MINUTES");
}

void CharacterSelection::OfferPurchase(int hero) {
  const character_info_variable* record = Hero(hero);
  if (!record) return;  // no hero of the roster: no price to show
  shop* store = MenuShop(engine());
  MainMenuController* menu = MainMenuController::instance.get();
  if (store) Show(store->Trail_button, false);
  if (menu) Show(menu->buy_character_penal, true);
  ShowHeroIn(IdleBuyChPenal, character_Info_Animator.get(), hero);
  ShowGenericSlotOnly(IdleNewCha);
  if (!store) return;
  const std::string& type = record->price_Type;
  // The badge falls back to the coin for any type other than GEMS and VIDEO_ADS, including an
  // unknown one.
  if (PurchasePriceIcon)
    PurchasePriceIcon->sprite.name = type == "GEMS" ? "gem" : type == "VIDEO_ADS" ? "play" : "coin";
  if (type == "COIN" || type == "GEMS") {
    // Both buttons are set on each pass, so switching from a coin hero to a gem hero cannot leave
    // the coin button up.
    Show(store->Coin_button, type == "COIN");
    Show(store->Gems_button, type == "GEMS");
    Show(store->VIDEO_ADS_BUTTON, false);
    SetText(store->price_COIN, std::to_string(record->Price_Amount));
    SetText(store->Character_Info_Text_About_Coin_gems_and_trail,
            type == "COIN" ? "SPEND COINS TO UNLOCK THIS CHARACTER"
                           : "SPEND GEMS TO UNLOCK THIS CHARACTER");
  } else if (type == "VIDEO_ADS") {
    SetText(store->Character_Info_Text_About_Coin_gems_and_trail,
            "WATCH VIDEO TO UNLOCK THIS CHARACTER");
    if (const std::string key = VideoKeyOf(hero); !key.empty()) {
      // The stored count replaces the shop's running count, so that field always belongs to the
      // video hero shown last. With 3 stored and a price of 10, price_COIN reads "3" and video_txt
      // ends in "/10".
      store->CharacterCurruntVideoCount = engine().settings().getInt(key);
      SetText(store->video_txt, "     /" + std::to_string(record->Price_Amount));
      SetText(store->price_COIN, std::to_string(store->CharacterCurruntVideoCount));
      // The key has to be handed on with the offer, since it identifies the hero's video count;
      // without a menu it goes straight into GameManager.
      if (menu)
        menu->Button_id_giver(key);
      else if (GameManager* game = GameManager::instance.get())
        game->Temp_Button_id = key;
      Show(store->Coin_button, false);
      Show(store->Gems_button, false);
      Show(store->VIDEO_ADS_BUTTON, true);
      return;
    }
  }
  // No price the panel can take (no such type, or videos that nothing counts): no buy button
  // stays up from the hero shown before.
  if (type != "COIN" && type != "GEMS") {
    Show(store->Coin_button, false);
    Show(store->Gems_button, false);
    Show(store->VIDEO_ADS_BUTTON, false);
  }
}

void CharacterSelection::ClosePurchasePanel() {
  MainMenuController* menu = MainMenuController::instance.get();
  // A close call while the panel is already hidden stops here and does not redraw the VS preview.
  if (!menu || !menu->buy_character_penal || !menu->buy_character_penal->isShown()) return;
  menu->buy_character_penal->setActive(false);
  if (GameManager* game = GameManager::instance.get()) {
    // Needed because both offers switch the VS list to its generic slot. The hero restored is the
    // one last picked, not the locked one that was tapped.
    if (game->ComingFromVSMove) ShowInVS(game->CharacterSelectedIndexPlayer);
  }
}

void CharacterSelection::CoinButtonOnFromShop() {
  if (shop* store = MenuShop(engine())) {
    // The coin and gem stages exclude each other: this method and gemsButtonOnFromShop each set
    // both, so either can be called from any state.
    Show(store->buy_with_coin_stage, true);
    Show(store->Buy_With_gems, false);
  }
}

void CharacterSelection::gemsButtonOnFromShop() {
  if (shop* store = MenuShop(engine())) {
    Show(store->buy_with_coin_stage, false);
    Show(store->Buy_With_gems, true);
  }
}

void CharacterSelection::RefreshLockBadges() {
  GameManager* game = GameManager::instance.get();
  Character_info* roster = Character_info::instance.get();
  if (!game || !roster) return;
  // The range matches the lockable heroes in Character_info.cpp, whose constants are local to that
  // file, so change both together.
  roster->HideLockBadges(4, 30);
}

void CharacterSelection::ShowHeroUnlockedPanel(int hero) {
  MainMenuController* menu = MainMenuController::instance.get();
  if (menu) Show(menu->CharacterUnlockPenal_Claim, true);
  Character_info* roster = Character_info::instance.get();
  if (const character_info_variable* record = Hero(hero); record && roster)
    SetText(roster->NAME_CH, record->name);
  ShowHeroIn(IdleUnlockCharacterpenal, CHARACTERUNLOCKPENAL_ANIM.get(), hero);
  // The purchase list is not touched here, only the two picker lists. Each index is checked
  // against each list because their lengths may differ.
  for (std::size_t i = 0; i <= 10; ++i) {
    if (i < IdleNewCha.size()) Show(IdleNewCha[i], false);
    if (i < IdleNewChaStoryMode.size()) Show(IdleNewChaStoryMode[i], false);
  }
}

void CharacterSelection::awake() {
  try {
    const Roster roster = GameRoster(engine());
    for (const RosterHero& h : roster.heroes) {
      // The table is indexed by hero, not by position in the roster: a first hero of index 30
      // makes 31 entries, and a later hero 5 fills its place without shrinking it.
      if (static_cast<std::size_t>(h.index) >= looks_.size())
        looks_.resize(static_cast<std::size_t>(h.index) + 1);
      looks_[static_cast<std::size_t>(h.index)] = {h.skeleton, h.countKey, h.previewSlot};
    }
    // Set only after the whole table is filled. If the roster cannot be loaded it stays false and
    // the lookups use the built-in slots and keys.
    rosterRead_ = true;
  } catch (const aloft::ContentError&) {
    // Checked at start-up; the previews keep the figures the scene gives them.
  }
  // The ready-made previews wear their hero's figure.
  for (PreviewList* list :
       {&IdleNewCha, &IdleNewChaStoryMode, &IdleBuyChPenal, &IdleUnlockCharacterpenal}) {
    for (std::size_t hero = 0; hero < looks_.size(); ++hero) {
      // This goes through PreviewSlotOf and so depends on rosterRead_, which is why the roster is
      // read first. With looks_ empty the loop does nothing.
      const int slot = PreviewSlotOf(static_cast<int>(hero));
      if (slot == 0 || static_cast<std::size_t>(slot) >= list->size() ||
          looks_[hero].skeleton.empty())
        continue;
      aloft::GameObject* preview = (*list)[static_cast<std::size_t>(slot)].get();
      if (!preview) continue;
      auto* figure = preview->getComponent<aloft::SkeletonAnimation>();
      if (!figure) figure = preview->getComponentInChildren<aloft::SkeletonAnimation>(true);
      if (figure) figure->skeleton = looks_[hero].skeleton;
    }
  }
}

// Until this runs instance is empty, and callers such as Character_info::CharcterInfo_Player do
// nothing. If several pickers start, the last one wins.
void CharacterSelection::start() { instance = this; }

namespace {
// Runs during static initialisation and declares the animators this component drives. Only the
// idle state can be named here, because the heroes' own clips come from roster data; a new
// animator field that plays it belongs in this list.
const bool kAnimatorUse = aloft::DeclareAnimatorUse<CharacterSelection>(
    aloft::AnimatorUse::Fields<CharacterSelection>([](const CharacterSelection& c) {
      return std::vector<const aloft::Animator*>{
          c.PlayerAnim.get(), c.PlayerAnim_StoryTournamentAndTranningMode.get(),
          c.character_Info_Animator.get(), c.CHARACTERUNLOCKPENAL_ANIM.get(), c.EnemyAnim.get()};
    }).plays({kIdleState}));
}  // namespace

ALOFT_REFLECT(CharacterSelection) {
  ALOFT_MEMBER(Player);
  ALOFT_MEMBER(Enemy);
  ALOFT_MEMBER(stt_mode);
  ALOFT_MEMBER(Index);
  ALOFT_MEMBER(tempChIndex_charceterselction);
  ALOFT_MEMBER(IdleNewCha);
  ALOFT_MEMBER(IdleNewChaStoryMode);
  ALOFT_MEMBER(IdleBuyChPenal);
  ALOFT_MEMBER(IdleUnlockCharacterpenal);
  ALOFT_MEMBER(PlayerAnim);
  ALOFT_MEMBER(PlayerAnim_StoryTournamentAndTranningMode);
  ALOFT_MEMBER(character_Info_Animator);
  ALOFT_MEMBER(CHARACTERUNLOCKPENAL_ANIM);
  ALOFT_MEMBER(EnemyAnim);
  ALOFT_MEMBER(PurchasePriceIcon);
  // The hero buttons built in Character_info.cpp call this by its name in a string, so a rename
  // here must be made there too.
  ALOFT_MEMBER(ChSelection);
  ALOFT_MEMBER(ClosePurchasePanel);
  ALOFT_MEMBER(CoinButtonOnFromShop);
  ALOFT_MEMBER(gemsButtonOnFromShop);
  ALOFT_MEMBER(RefreshLockBadges);
  ALOFT_MEMBER(ShowHeroUnlockedPanel);
  ALOFT_STATIC(instance);
}
