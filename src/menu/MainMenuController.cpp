/*
 * Drives the main menu by showing and hiding panels and keeping a set of open flags that tell the
 * back button what to close next. A mode is picked with select, which sets one mode flag here and
 * its twin in GameManager, and GO then opens that mode's screen and sets go_bool. The hero pickers
 * are driven through CharacterSelection, whose Player and Enemy flags say whose hero is being
 * picked. The chosen heroes, arena and tournament state live in GameManager, so most steps do
 * nothing when it is absent.
 */
#include "menu/MainMenuController.h"

#include <cstddef>

#include "achievements/AchievmentsManager.h"
#include "economy/AdsManager.h"
#include "menu/CharacterSelection.h"
#include "menu/Character_info.h"
#include "menu/HeroPreview.h"
#include "menu/UIManager.h"
#include "modes/StoryModeAndTournamentController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/services/Network.h"
#include "platform/ui/UiSystem.h"
#include "state/GameManager.h"
#include "state/scene.h"

// Set by MakeSingleton from start, so it is still empty while awake runs.
aloft::Ref<MainMenuController> MainMenuController::instance;

namespace {

using aloft::GameObject;
using aloft::Ref;

// The range the picker's arrows wrap over, indices 0 to 9. It is one more than the named arenas
// below, so index 9 is selectable but has no name.
constexpr int kArenaCount = 10;

constexpr const char* kNoInternet =
    "NO INTERNET CONNECTION,TURN ON MOBILE DATA OR WIFI AND TRY AGAIN..";

// Entries of GameManager::Button_ID: the six hero videos.
constexpr std::size_t kFirstHeroVideo = 12;
// Inclusive: the loop that uses it tests with <=, which gives 12 to 17.
constexpr std::size_t kLastHeroVideo = 17;

// An empty reference is skipped, so a panel that is not wired up in the scene simply has no effect
// and callers need no check of their own.
void Show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}

void SetText(const Ref<aloft::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

// The mode table, by `nameofmode` position: VS, story, tournament, practice.
struct Mode {
  // Pointers to members let one row drive both objects: the first is applied to this menu, the
  // second to GameManager. A new mode needs a row here and a name at the same position in
  // nameofmode.
  bool MainMenuController::*menuFlag;
  bool GameManager::*gameFlag;
  bool difficulty;  // the difficulty button is shown and the reward comes from it
  const char* information;
};

// The order must match nameofmode and modeSelectedMarks, since select uses one index for all
// three.
const Mode kModes[] = {
    {&MainMenuController::VSModeBool, &GameManager::ComingFromVSMove, true,
     "FACE YOUR FAVORITE OPPONENT HEAD-ON IN ONE-ON-ONE BATTLE WINNER WILL BE THE ONE WHO HAS "
     "BETTER SPIRIT AND SKILLS "},
    {&MainMenuController::storyModeBool, &GameManager::ComingFromeStoryMode, false,
     "Go on a life-long adventure to discover your true strenghtTravel to all the cornar of the "
     "world and scream your batter cry. bocome the greatest ninja of all time"},
    {&MainMenuController::tessar_examBool, &GameManager::ComingFromeTornament, true,
     " BATTLE 16 FINEST NINJA OF ALL TIME DEAFEAT THEM AND BECOME THE NEW CHAMPION FIGHT AND "
     "DEAFEAT ANY PERSON THAT COME IN YOU WAY"},
    {&MainMenuController::PracticeBool, &GameManager::ComingFromePracticeMode, false,
     "HERE YOU CAN PRACTICE YOUR FIGHTING SKILLS AND TRY OUT NEW CHARACTERAND NO LIMIT ON TIME "
     "SO YOU CAN PRACTICE AS LONG AS YOU WANT"},
};

// The arenas' names, and which purchase button the shop shows for each (by index 0 to 8).
enum class Purchase { Unchanged, Coins, Gems };
// Unchanged means that neither purchase button call is made, so whatever the shop showed before
// stays.
struct Arena {
  const char* name;
  Purchase purchase;
};
const Arena kArenas[] = {
    {"FOREST OF DEATH", Purchase::Unchanged}, {"VORNE OFFICE NIGHT", Purchase::Coins},
    {"VORNE OFFICE day", Purchase::Coins},    {"lake of lava", Purchase::Gems},
    {"THE JUNGLE", Purchase::Coins},          {"THE BEACH", Purchase::Gems},
    {"THE HEAVEN", Purchase::Gems},           {"city of souls ", Purchase::Unchanged},
    {"ANDRAD CITY", Purchase::Gems},
};
// Counted from the table, so adding a row widens the range of indices that changeStageDisplayImage
// accepts for a name.
constexpr int kNamedArenas = static_cast<int>(sizeof(kArenas) / sizeof(kArenas[0]));

// The hero picker of the scene (its instance is set when it starts; until then, found).
CharacterSelection* Picker() {
  // Can still return null, when there is no engine or no picker is found, so callers have to check
  // the result.
  if (CharacterSelection* p = CharacterSelection::instance.get()) return p;
  aloft::Engine* engine = aloft::Engine::current();
  return engine ? engine->findObjectOfType<CharacterSelection>() : nullptr;
}

// Leaves the whole list hidden, including slot 0, unlike ShowHeroPreview, which leaves one slot
// visible.
void HideAll(const std::vector<Ref<GameObject>>& list) {
  for (const auto& o : list) Show(o, false);
}

// Depth-first search below root, which is not tested itself. A child's whole subtree is searched
// before its next sibling, so with duplicate names the first one in that order wins.
GameObject* DescendantNamed(GameObject& root, std::string_view name) {
  for (const auto& child : root.children()) {
    if (child->name() == name) return child.get();
    if (GameObject* found = DescendantNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// --- Life -------------------------------------------------------------------------------

void MainMenuController::awake() { aloft::Time::setTimeScale(1); }

// The first menu to start keeps the reference. A later one destroys its own game object and leaves
// the reference alone.
void MainMenuController::MakeSingleton() {
  if (instance && instance.get() != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

// Registers this menu first, then clears the mode choice so that GO has nothing to open until
// select is called. The daily reward calendar is started last.
void MainMenuController::start() {
  MakeSingleton();
  storyModeBool = tessar_examBool = VSModeBool = PracticeBool = false;
  // On later runs the loading panel goes at once; on a first run the game state hides it when
  // it opens the tutorial.
  GameManager* game = GameManager::instance.get();
  if (game && !game->PlayingForfirstTime_M)
    if (scene* loader = scene::Instance.get()) Show(loader->LoadingPenal, false);
  DailyRewardStart();
}

// Only the registered menu clears the reference. A duplicate destroyed by MakeSingleton must not
// wipe out the one that stays.
void MainMenuController::onDestroyed() {
  if (instance.get() == this) instance.reset();
}

// --- Mode choice and launch -------------------------------------------------------------

namespace {
// Runs the UIManager handler of the difficulty stored in GameManager, as if its button had been
// pressed again. Used when the mode selection opens and when a mode with a difficulty is picked;
// it needs both managers.
void ReapplyDifficulty() {
  GameManager* game = GameManager::instance.get();
  UIManager* ui = UIManager::instance.get();
  if (!game || !ui) return;
  // Each call re-reads the flags: normally exactly one is set.
  if (game->Impossible) ui->Impossible();
  if (game->Normal) ui->normal();
  if (game->Hell) ui->hell();
  if (game->Easy) ui->easy();
}
}  // namespace

// ModeSelectionBool lets the back button close this panel once no launched mode is left above it.
void MainMenuController::modeSelection() {
  Show(Mode_selection, true);
  ModeSelectionBool = true;
  ReapplyDifficulty();
}

// Looks the name up in nameofmode and applies the row at the same position. An unknown name
// changes nothing, and the index is bounded by both the list and the table, so extra names without
// a row are ignored.
void MainMenuController::select(const std::string& name) {
  for (std::size_t i = 0; i < nameofmode.size() && i < std::size(kModes); ++i) {
    if (nameofmode[i] != name) continue;
    const Mode& mode = kModes[i];
    // Comparing addresses makes exactly one flag true and clears the other three. Picking
    // "tessar_exam", position 2, sets tessar_examBool here and ComingFromeTornament in
    // GameManager, and turns the rest off.
    for (const Mode& m : kModes) this->*m.menuFlag = &m == &mode;
    if (GameManager* game = GameManager::instance.get())
      for (const Mode& m : kModes) game->*m.gameFlag = &m == &mode;
    UIManager* ui = UIManager::instance.get();
    if (mode.difficulty) {
      if (ui) Show(ui->Ai_levelButton, true);
      ReapplyDifficulty();
    } else if (ui) {
      Show(ui->Ai_levelButton, false);
      SetText(ui->rewardTXTCoin, "??");
      SetText(ui->rewardTXTGems, "??");
    }
    if (mode.menuFlag == &MainMenuController::VSModeBool)
      if (Character_info* roster = Character_info::instance.get()) roster->TrailImageOnkrrheh();
    SetText(ModeInformationText, mode.information);
    // Marks beyond the picked position are switched off too, so a change of mode moves the
    // highlight.
    for (std::size_t m = 0; m < modeSelectedMarks.size(); ++m) Show(modeSelectedMarks[m], m == i);
  }
}

// Opens the screen of the picked mode. The tests are independent, but select leaves a single flag
// set, so one of them applies. With no mode picked, nothing opens and go_bool keeps its value. The
// back button needs go_bool together with the mode flag to tell a launched mode from one that is
// merely highlighted.
void MainMenuController::GO() {
  if (storyModeBool) {
    storyMode();
    go_bool = true;
  }
  if (VSModeBool) {
    vs_mode();
    go_bool = true;
  }
  if (tessar_examBool) {
    tessarExam();
    go_bool = true;
  }
  if (PracticeBool) {
    practice_on();
    go_bool = true;
  }
}

void MainMenuController::storyMode() { Show(story_mode, true); }

void MainMenuController::vs_mode() {
  Show(VSmode_menu_extension, true);
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  // Index 0 counts as no opponent chosen yet, so hero 2 is stored as the default before the
  // opponent is shown. A choice made earlier is kept.
  if (game->EnemySelectedIndex == 0) game->EnemySelectedIndex = 2;
  Fixing();
  if (CharacterSelection* picker = Picker()) picker->ShowOpponent(game->EnemySelectedIndex);
}

// TournamentState 0 means no tournament is under way: the hero picker opens over the bracket and
// the hero preview is refreshed. With any other state the picker stays closed and only the bracket
// is drawn.
void MainMenuController::tessarExam() {
  Show(tessar_exam, true);
  GameManager* game = GameManager::instance.get();
  StoryModeAndTournamentController* bracket = StoryModeAndTournamentController::Instance.get();
  if (!game) return;
  if (game->TournamentState == 0) {
    Show(StoryModeCharacterSelection, true);
    if (bracket) bracket->TournamentInitialization();
    FixingTornamentandpractice();
  }
  // A tournament under way gets its bracket drawn again.
  if (game->TournamentState != 0 && bracket) bracket->TournamentInitialization();
}

// Practice shares the hero picker panel with story and tournament, which is why the back button
// has to hide both panels.
void MainMenuController::practice_on() {
  Show(Practice, true);
  Show(StoryModeCharacterSelection, true);
  FixingTornamentandpractice();
}

// Sets stt_mode on the picker before the preview is refreshed. Closing the picker by its back name
// clears it again, except while PracticeBool is set.
void MainMenuController::StoryMode_Character_Selection() {
  Show(StoryModeCharacterSelection, true);
  if (CharacterSelection* picker = Picker()) picker->stt_mode = true;
  FixingTornamentandpractice();
}

// --- VS picking -------------------------------------------------------------------------

void MainMenuController::enemyselectionOn() {
  // The opponent can be picked only after the player has a hero; index 0 means none yet, and the
  // call then changes nothing.
  GameManager* game = GameManager::instance.get();
  if (!game || game->CharacterSelectedIndexPlayer == 0) return;
  // Hands the picker over to the opponent's turn. VSModeStageSelection refuses to go on until
  // Enemy is set, so this step has to come first.
  if (CharacterSelection* picker = Picker()) {
    picker->Player = false;
    picker->Enemy = true;
  }
  Show(character_REPICK, true);
  Show(character_PICK, false);
  Show(PlayerArrow, false);
  Show(EnemyArrow, true);
  DisableSpecialCharacterObj();
}

// Gives the turn back to the player, undoing the picker flags and arrows set by enemyselectionOn
// and showing the special heroes again.
void MainMenuController::repick() {
  Show(character_PICK, true);
  if (CharacterSelection* picker = Picker()) {
    picker->Player = true;
    picker->Enemy = false;
  }
  Show(PlayerArrow, true);
  Show(EnemyArrow, false);
  anableSpecialCharacterObj();
}

// Stops at the end of the list when it holds fewer than ten entries.
void MainMenuController::DisableSpecialCharacterObj() {
  for (std::size_t i = 0; i < 10 && i < DesablespecialCharacterForNow.size(); ++i)
    Show(DesablespecialCharacterForNow[i], false);
}

// Covers entries 10 to 19 as well, which DisableSpecialCharacterObj does not hide. Leaving a
// launched tournament with the back button also comes through here.
void MainMenuController::anableSpecialCharacterObj() {
  for (std::size_t i = 0; i < 20 && i < DesablespecialCharacterForNow.size(); ++i)
    Show(DesablespecialCharacterForNow[i], true);
}

// Moves on from the VS pickers to the boosters, once the opponent's turn has been reached.
void MainMenuController::VSModeStageSelection() {
  CharacterSelection* picker = Picker();
  if (!picker || !picker->Enemy) return;
  // Puts the VS screen aside while go_bool stays set, so the back button skips its VS branch and
  // can reach the arena picker's. That branch sets the flag again.
  VSModeBool = false;
  // Leaves only the generic slot 0 visible. The player's own preview is brought back by Fixing
  // when the booster panel is closed by name.
  for (std::size_t i = 0; i < picker->IdleNewCha.size(); ++i) Show(picker->IdleNewCha[i], i == 0);
  Booster_for_vsmode_and_tournament_On();
}

// Stays closed only for a tournament that has not begun. With ComingFromeTornament set, state 0
// shows nothing while state 3 opens the panel; outside a tournament the state is not considered.
void MainMenuController::Booster_for_vsmode_and_tournament_On() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  if (!game->ComingFromeTornament || game->TournamentState != 0)
    Show(BoosterMenuForVSModeAndTournament, true);
}

// Uses the same booster panel as VS and tournament, but opens it only when GameManager says
// practice was picked.
void MainMenuController::GoToPractice() {
  GameManager* game = GameManager::instance.get();
  if (game && game->ComingFromePracticeMode) Show(BoosterMenuForVSModeAndTournament, true);
}

void MainMenuController::BoosterOn() { Show(BoosterMenu, true); }

// Shows arena `index` and stores it as the selection. Each part checks its own range, so the
// picture, lock, marks and name may update independently. For index 9 the selection, lock and
// marks follow, but the function returns before the name and the purchase button.
void MainMenuController::changeStageDisplayImage(int index) {
  GameManager* game = GameManager::instance.get();
  // An index without a picture keeps the one shown.
  if (StageDisplayImage && index >= 0 &&
      static_cast<std::size_t>(index) < StageDisplayImages.size())
    StageDisplayImage->sprite = StageDisplayImages[static_cast<std::size_t>(index)];
  if (game) {
    // An arena the unlock table does not hold cannot be played: it shows locked.
    const bool unlocked = index >= 0 &&
                          static_cast<std::size_t>(index) < game->UnlockStage_M.size() &&
                          game->UnlockStage_M[static_cast<std::size_t>(index)];
    Show(stage_locked_Penal, !unlocked);
    // Stored even for a locked or out-of-range arena. The arrows and StageSelectionOn bring an
    // out-of-range value back into 0 to 9.
    game->stageSelected_index_M = index;
  }
  // A negative index matches no mark, so all of them go off.
  for (std::size_t i = 0; i < stageSelectedMarks.size(); ++i)
    Show(stageSelectedMarks[i], static_cast<int>(i) == index);
  if (index < 0 || index >= kNamedArenas) {
    aloft::Log::info("menu", "arena " + std::to_string(index) + " has no name; the last one stays");
    return;
  }
  const Arena& arena = kArenas[index];
  SetText(stageName, arena.name);
  // The name is already set by now; without a picker only the purchase button is left as it was.
  CharacterSelection* picker = Picker();
  if (!picker) return;
  if (arena.purchase == Purchase::Coins) picker->CoinButtonOnFromShop();
  if (arena.purchase == Purchase::Gems) picker->gemsButtonOnFromShop();
}

// The index is corrected before the panel is filled: a stored 12 or -1 opens on arena 0, and
// changeStageDisplayImage then stores that 0. StageSelection_bool tells the back button the picker
// is open.
void MainMenuController::StageSelectionOn() {
  GameManager* game = GameManager::instance.get();
  int index = game ? game->stageSelected_index_M : 0;
  if (index < 0 || index >= kArenaCount) index = 0;
  StageSelection_bool = true;
  Show(stageSelection_VS, true);
  changeStageDisplayImage(index);
}

// Steps forward and wraps: 3 gives 4 and 9 gives 0. An index outside the arenas also restarts at
// 0.
void MainMenuController::NextStage() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  const int at = game->stageSelected_index_M;
  changeStageDisplayImage(at >= 0 && at < kArenaCount - 1 ? at + 1 : 0);
}

// Steps back and wraps: 4 gives 3 and 0 gives 9. An index outside the arenas also goes to 9.
void MainMenuController::PreviousStage() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  const int at = game->stageSelected_index_M;
  changeStageDisplayImage(at > 0 && at < kArenaCount ? at - 1 : kArenaCount - 1);
}

// --- Simple panel switches --------------------------------------------------------------

void MainMenuController::playerSelection() { Show(Player_selection, true); }
void MainMenuController::enemySelection() { Show(enemy_selection, true); }
void MainMenuController::controlsPenal() { Show(ControlPenal, true); }
void MainMenuController::controlsPenalOff() { Show(ControlPenal, false); }
void MainMenuController::settings() { Show(Settings, true); }
// Unlike the plain switches around it, this one sets an open flag, because the back button chain
// closes the spin panel too.
void MainMenuController::Spin() {
  Show(spin, true);
  spin_Bool = true;
}
void MainMenuController::warninigPenalOff() { Show(WariningPenal, false); }
void MainMenuController::NoInternetPenal() { Show(NoInternetWarningPenal, false); }

// --- Other screens ----------------------------------------------------------------------

void MainMenuController::achievement() {
  Show(archievements, true);
  Archievements_Bool = true;
  // The panel is already open by now, so without a manager it stays visible with its list not
  // refilled.
  AchievmentsManager* goals = AchievmentsManager::Instance.get();
  if (!goals) return;
  // Searches inside the achievements panel first, since "Content" may name objects elsewhere in
  // the scene. The engine-wide search is only a fallback.
  GameObject* content = archievements ? DescendantNamed(*archievements, "Content") : nullptr;
  if (!content) content = engine().find("Content");
  if (content) goals->PopulateList(content->transform());
}

// Asks for confirmation when a tournament is under way, as restarting would lose it. At state 0
// there is nothing to lose, so the restart happens at once.
void MainMenuController::warninigPenalOn() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  if (game->TournamentState != 0) {
    Show(WariningPenal, true);
    return;
  }
  if (auto* bracket = StoryModeAndTournamentController::Instance.get())
    bracket->RestartingTheTournament();
}

void MainMenuController::FutureCharcterpenalOFF() {
  Show(futureCharacterInforPenal, false);
  if (GameManager* game = GameManager::instance.get()) {
    // Cleared before the save, so that the saved data already holds the new value.
    game->IsPlaying1stTimeFuturePenal_M = false;
    game->LocalSaveData();
  }
}

// --- Shop entry -------------------------------------------------------------------------

void MainMenuController::shop_() {
  // Opens the shop on whichever tab was last visible; the status bar entries choose one through
  // OpenShopOn instead.
  Show(shop, true);
  Show(buy_item_from_shop_or_from_ADS, false);
  shop_Bool = true;
}

// Comes from the hero purchase, so the story-mode previews are hidden to keep them from showing
// along with the shop.
void MainMenuController::From_Character_Buy_shop_() {
  shop_();
  if (CharacterSelection* picker = Picker()) HideAll(picker->IdleNewChaStoryMode);
}

namespace {
enum class ShopTab { Coins, Gems, Free };
}

// Exactly one of the three tabs stays visible for a valid value. The tab travels as an int and is
// compared with the ShopTab values.
static void ShowShopTab(MainMenuController& m, int tab) {
  Show(m.Buy_Coin, tab == static_cast<int>(ShopTab::Coins));
  Show(m.Buy_Gem, tab == static_cast<int>(ShopTab::Gems));
  Show(m.Free, tab == static_cast<int>(ShopTab::Free));
}

// Opens the shop on a given tab and hides the hero previews of the current mode: the VS list when
// VS was picked, the story list otherwise, also when there is no GameManager. The back button
// shows them again when it closes the shop.
static void OpenShopOn(MainMenuController& m, int tab) {
  Show(m.shop, true);
  Show(m.buy_item_from_shop_or_from_ADS, false);
  ShowShopTab(m, tab);
  m.shop_Bool = true;
  GameManager* game = GameManager::instance.get();
  if (CharacterSelection* picker = Picker())
    HideAll(game && game->ComingFromVSMove ? picker->IdleNewCha : picker->IdleNewChaStoryMode);
  Show(m.buy_character_penal, false);
}

void MainMenuController::statusBarCoins() { OpenShopOn(*this, static_cast<int>(ShopTab::Coins)); }
void MainMenuController::statusBarGems() { OpenShopOn(*this, static_cast<int>(ShopTab::Gems)); }
// The shop's own tab buttons change the tab alone and neither open the panel nor set shop_Bool.
void MainMenuController::BuyCoin() { ShowShopTab(*this, static_cast<int>(ShopTab::Coins)); }
void MainMenuController::BuyGems() { ShowShopTab(*this, static_cast<int>(ShopTab::Gems)); }
void MainMenuController::free() { ShowShopTab(*this, static_cast<int>(ShopTab::Free)); }

// --- Back -------------------------------------------------------------------------------

void MainMenuController::UniversalBackBuuton_NewMathode() {
  // Closes one layer per press, the first branch that matches. The shop is tested first because it
  // can lie over a launched mode. Mode branches also need go_bool, so a mode that is only
  // highlighted falls through to the mode selection. After GO in VS, the first press closes the VS
  // screen and the second the mode selection.
  GameManager* game = GameManager::instance.get();
  CharacterSelection* picker = Picker();
  if (shop_Bool) {
    Show(shop, false);
    shop_Bool = false;
    // The shop entries hid the hero previews, so the mode underneath gets its own preview back.
    if (PracticeBool && go_bool) FixingTornamentandpractice();
    if (VSModeBool && go_bool) Fixing();
  } else if (PracticeBool && go_bool) {
    Show(Practice, false);
    Show(StoryModeCharacterSelection, false);
    Show(BoosterMenuForVSModeAndTournament, false);
    Show(buy_character_penal, false);
    PracticeBool = go_bool = false;
  } else if (VSModeBool && go_bool) {
    Show(VSmode_menu_extension, false);
    VSModeBool = go_bool = false;
    if (picker) {
      // Resets the picker to the player's turn, so the next VS screen starts from the player's
      // hero and not from the opponent's.
      picker->Player = true;
      picker->Enemy = false;
    }
    Show(PlayerArrow, true);
    Show(EnemyArrow, false);
    Show(character_PICK, true);
    Show(buy_character_penal, false);
  } else if (StageSelection_bool) {
    StageSelection_bool = false;
    Show(stageSelection_VS, false);
    // Returns to the VS screen under the arena picker, so the next press closes that screen,
    // provided go_bool is still set.
    VSModeBool = true;
    Show(BoosterMenuForVSModeAndTournament, false);
  } else if (tessar_examBool && go_bool) {
    anableSpecialCharacterObj();
    Show(buy_character_penal, false);
    Show(tessar_exam, false);
    Show(StoryModeCharacterSelection, false);
    Show(BoosterMenuForVSModeAndTournament, false);
    tessar_examBool = false;
    if (game) {
      game->ComingFromeTornament = false;
      // Only at state 5 does leaving clear the tournament, both in memory and through savingT. In
      // any other state it is kept, and tessarExam draws its bracket again next time.
      if (game->TournamentState == 5) {
        game->TournamentState = 0;
        game->savingT(0);
        if (auto* bracket = StoryModeAndTournamentController::Instance.get()) {
          auto& pictures = bracket->tournament_image;
          // Picture 31 supplies the blank sprite for the first 30 pictures, while 30 and 31 are
          // left alone. The size test covers every index used here, and empty references are
          // skipped.
          if (pictures.size() > 31 && pictures[31]) {
            const aloft::Sprite blank = pictures[31]->sprite;
            for (std::size_t i = 0; i < 30; ++i)
              if (pictures[i]) {
                pictures[i]->sprite = blank;
                pictures[i]->color = aloft::Color::White();
              }
          }
        }
      }
    }
    // Outside the GameManager check, so the launched state ends even when there is none.
    go_bool = false;
  } else if (storyModeBool && go_bool) {
    Show(story_mode, false);
    Show(BoosterMenu, false);
    storyModeBool = go_bool = false;
  } else if (ModeSelectionBool) {
    Show(Mode_selection, false);
    PracticeBool = false;
    ModeSelectionBool = false;
  } else if (Archievements_Bool) {
    Show(archievements, false);
    Archievements_Bool = false;
  } else if (spin_Bool) {
    Show(spin, false);
    spin_Bool = false;
  }
}

// Closes the panel a button names, by its position in nameOftheBackButton. The tests are
// independent, so a name listed twice runs both of its blocks: with the default list "BoosterMenu"
// matches positions 13 and 15. Apart from position 8, the open flags stay as they are, unlike in
// the back button chain above.
void MainMenuController::UniversalBackButton(const std::string& backButtonName) {
  auto named = [&](std::size_t at) {
    return at < nameOftheBackButton.size() && nameOftheBackButton[at] == backButtonName;
  };
  GameManager* game = GameManager::instance.get();
  CharacterSelection* picker = Picker();
  if (named(0)) Show(VSmode_menu_extension, false);
  if (named(1)) Show(shop, false);
  if (named(2)) Show(archievements, false);
  if (named(3)) {
    Show(story_mode, false);
    Show(BoosterMenu, false);
  }
  if (named(4)) Show(tessar_exam, false);
  if (named(5)) {
    Show(Practice, false);
    Show(StoryModeCharacterSelection, false);
  }
  if (named(6)) Show(Player_selection, false);
  if (named(7)) Show(enemy_selection, false);
  if (named(8)) {
    // Closing the mode selection drops the choice entirely: the marks, the four flags here and
    // their twins in GameManager.
    HideAll(modeSelectedMarks);
    Show(Mode_selection, false);
    for (const Mode& m : kModes) this->*m.menuFlag = false;
    if (game)
      for (const Mode& m : kModes) game->*m.gameFlag = false;
  }
  if (named(9)) Show(spin, false);
  // Practice uses the same hero picker, so this name must not close it while practice is picked;
  // position 5 does that.
  if (named(10) && !PracticeBool) {
    Show(StoryModeCharacterSelection, false);
    if (picker) picker->stt_mode = false;
  }
  if (named(11)) Show(stageSelection_VS, false);
  if (named(12)) Show(Settings, false);
  if (named(13)) {
    Show(buy_character_penal, false);
    // A hero with a slot of its own gets that ready-made preview back, which needs no animator or
    // clip. Heroes on the generic slot 0 are skipped here.
    if (game && picker && HeroPreviewSlot(game->CharacterSelectedIndexPlayer) != 0)
      ShowHeroPreview(picker->IdleNewCha, nullptr, game->CharacterSelectedIndexPlayer, "");
    FixingTornamentandpractice();
  }
  if (named(14)) {
    Show(buy_item_from_shop_or_from_ADS, false);
    Show(buy_character_penal, false);
  }
  if (named(15)) Show(BoosterMenu, false);
  if (named(16)) {
    Show(BoosterMenuForVSModeAndTournament, false);
    // VSModeStageSelection left only slot 0 visible, so the player's hero is shown again on the
    // way back.
    if (picker && picker->Enemy) Fixing();
  }
}

void MainMenuController::BoosterBack() {
  // With the default list this name stands at positions 14 and 16, so the purchase panels close
  // together with the boosters.
  UniversalBackButton("BoosterMenuForVSModeAndTournament");
  // Going on to the boosters put the VS screen aside; coming back brings it back, so the next
  // back closes it rather than the mode selection under it.
  GameManager* game = GameManager::instance.get();
  if (game && game->ComingFromVSMove && go_bool) VSModeBool = true;
}

// --- Adverts ----------------------------------------------------------------------------

void MainMenuController::Button_id_giver(const std::string& Button_id) {
  // Remembered so that ShowRewardedVideoAds can tell which button asked for the video; it has to
  // be called before it.
  if (GameManager* game = GameManager::instance.get()) game->Temp_Button_id = Button_id;
}

void MainMenuController::ShowIntertialAds() { AdsManager::RequestInterstitial(); }

void MainMenuController::ShowRewardedVideoAds() {
  // The video is requested only with a network. Otherwise the code below explains the failure to
  // the player.
  if (engine().network().reachable()) {
    AdsManager::RequestRewardedVideo();
    return;
  }
  // If the pending button is one of the hero videos, the hero purchase panel is closed before the
  // warning appears. An empty id is ruled out so that it cannot match an empty entry.
  if (GameManager* game = GameManager::instance.get())
    for (std::size_t i = kFirstHeroVideo; i <= kLastHeroVideo && i < game->Button_ID.size(); ++i)
      if (!game->Temp_Button_id.empty() && game->Button_ID[i] == game->Temp_Button_id)
        Show(buy_character_penal, false);
  Show(NoInternetWarningPenal, true);
  SetText(NoInternetPenalTxtAndWarningText, kNoInternet);
}

// --- Hero previews ----------------------------------------------------------------------

void MainMenuController::Fixing() {
  CharacterSelection* picker = Picker();
  GameManager* game = GameManager::instance.get();
  if (!picker || !game) return;
  // The picker does the drawing; this only passes on the player's stored hero for the VS list.
  // FixingTornamentandpractice does the same for the other modes.
  picker->ShowInVS(game->CharacterSelectedIndexPlayer);
}

void MainMenuController::FixingTornamentandpractice() {
  CharacterSelection* picker = Picker();
  GameManager* game = GameManager::instance.get();
  if (!picker || !game) return;
  picker->ShowInStoryTournamentAndPractice(game->CharacterSelectedIndexPlayer);
}

// Refreshes both preview lists without looking at the mode, so the claimed hero's screen is up to
// date whichever one it was opened from.
void MainMenuController::CharacterUnlockPenal_claim() {
  Show(CharacterUnlockPenal_Claim, false);
  Show(buy_character_penal, false);
  Fixing();
  FixingTornamentandpractice();
}

// --- Desktop habits ---------------------------------------------------------------------

void MainMenuController::QuitAsk() {
  // The panel is looked up by name at each call rather than held in a field. If the scene has
  // none, nothing happens.
  if (GameObject* ask = engine().findAnyByName("Quit question")) ask->setActive(true);
}

void MainMenuController::QuitCancel() {
  if (GameObject* ask = engine().findAnyByName("Quit question")) ask->setActive(false);
}

void MainMenuController::Quit() {
  // Asks the UI system to quit rather than ending the program here; without a UI system the call
  // does nothing.
  if (auto* ui = engine().system<aloft::UiSystem>()) ui->requestQuit();
}

// Lists the members made known to the engine's reflection. A new field or operation that must be
// reachable by name needs its own line here.
ALOFT_REFLECT(MainMenuController) {
  ALOFT_MEMBER(Mode_selection);
  ALOFT_MEMBER(VSmode_menu_extension);
  ALOFT_MEMBER(story_mode);
  ALOFT_MEMBER(tessar_exam);
  ALOFT_MEMBER(Practice);
  ALOFT_MEMBER(StoryModeCharacterSelection);
  ALOFT_MEMBER(Player_selection);
  ALOFT_MEMBER(enemy_selection);
  ALOFT_MEMBER(stageSelection_VS);
  ALOFT_MEMBER(BoosterMenu);
  ALOFT_MEMBER(BoosterMenuForVSModeAndTournament);
  ALOFT_MEMBER(character_PICK);
  ALOFT_MEMBER(character_REPICK);
  ALOFT_MEMBER(PlayerArrow);
  ALOFT_MEMBER(EnemyArrow);
  ALOFT_MEMBER(shop);
  ALOFT_MEMBER(Buy_Coin);
  ALOFT_MEMBER(Buy_Gem);
  ALOFT_MEMBER(Free);
  ALOFT_MEMBER(buy_character_penal);
  ALOFT_MEMBER(buy_item_from_shop_or_from_ADS);
  ALOFT_MEMBER(stage_locked_Penal);
  ALOFT_MEMBER(CharacterUnlockPenal_Claim);
  ALOFT_MEMBER(archievements);
  ALOFT_MEMBER(spin);
  ALOFT_MEMBER(Settings);
  ALOFT_MEMBER(ControlPenal);
  ALOFT_MEMBER(WariningPenal);
  ALOFT_MEMBER(futureCharacterInforPenal);
  ALOFT_MEMBER(NoInternetWarningPenal);
  ALOFT_MEMBER(NoInternetPenalTxtAndWarningText);
  ALOFT_MEMBER(DesablespecialCharacterForNow);
  ALOFT_MEMBER(ModeInformationText);
  ALOFT_MEMBER(stageName);
  ALOFT_MEMBER(StageDisplayImage);
  ALOFT_MEMBER(StageDisplayImages);
  ALOFT_MEMBER(stage_price);
  ALOFT_MEMBER(coverImage);
  ALOFT_MEMBER(Apponent_DP);
  ALOFT_MEMBER(Apponent_Name);
  ALOFT_MEMBER(CoinReward);
  ALOFT_MEMBER(GemsReward);
  ALOFT_MEMBER(modeSelectedMarks);
  ALOFT_MEMBER(stageSelectedMarks);
  ALOFT_MEMBER(VSModeBool);
  ALOFT_MEMBER(storyModeBool);
  ALOFT_MEMBER(tessar_examBool);
  ALOFT_MEMBER(PracticeBool);
  ALOFT_MEMBER(ModeSelectionBool);
  ALOFT_MEMBER(go_bool);
  ALOFT_MEMBER(shop_Bool);
  ALOFT_MEMBER(Archievements_Bool);
  ALOFT_MEMBER(spin_Bool);
  ALOFT_MEMBER(StageSelection_bool);
  ALOFT_MEMBER(nameofmode);
  ALOFT_MEMBER(nameOftheBackButton);
  ALOFT_MEMBER(MakeSingleton);
  ALOFT_MEMBER(modeSelection);
  ALOFT_MEMBER(select);
  ALOFT_MEMBER(GO);
  ALOFT_MEMBER(storyMode);
  ALOFT_MEMBER(vs_mode);
  ALOFT_MEMBER(tessarExam);
  ALOFT_MEMBER(practice_on);
  ALOFT_MEMBER(StoryMode_Character_Selection);
  ALOFT_MEMBER(enemyselectionOn);
  ALOFT_MEMBER(repick);
  ALOFT_MEMBER(DisableSpecialCharacterObj);
  ALOFT_MEMBER(anableSpecialCharacterObj);
  ALOFT_MEMBER(VSModeStageSelection);
  ALOFT_MEMBER(Booster_for_vsmode_and_tournament_On);
  ALOFT_MEMBER(GoToPractice);
  ALOFT_MEMBER(BoosterOn);
  ALOFT_MEMBER(changeStageDisplayImage);
  ALOFT_MEMBER(StageSelectionOn);
  ALOFT_MEMBER(NextStage);
  ALOFT_MEMBER(PreviousStage);
  ALOFT_MEMBER(playerSelection);
  ALOFT_MEMBER(enemySelection);
  ALOFT_MEMBER(controlsPenal);
  ALOFT_MEMBER(controlsPenalOff);
  ALOFT_MEMBER(settings);
  ALOFT_MEMBER(Spin);
  ALOFT_MEMBER(warninigPenalOff);
  ALOFT_MEMBER(NoInternetPenal);
  ALOFT_MEMBER(achievement);
  ALOFT_MEMBER(warninigPenalOn);
  ALOFT_MEMBER(FutureCharcterpenalOFF);
  ALOFT_MEMBER(shop_);
  ALOFT_MEMBER(From_Character_Buy_shop_);
  ALOFT_MEMBER(statusBarCoins);
  ALOFT_MEMBER(statusBarGems);
  ALOFT_MEMBER(BuyCoin);
  ALOFT_MEMBER(BuyGems);
  ALOFT_MEMBER(free);
  ALOFT_MEMBER(UniversalBackBuuton_NewMathode);
  ALOFT_MEMBER(UniversalBackButton);
  ALOFT_MEMBER(BoosterBack);
  ALOFT_MEMBER(Button_id_giver);
  ALOFT_MEMBER(ShowIntertialAds);
  ALOFT_MEMBER(ShowRewardedVideoAds);
  ALOFT_MEMBER(Fixing);
  ALOFT_MEMBER(FixingTornamentandpractice);
  ALOFT_MEMBER(CharacterUnlockPenal_claim);
  ALOFT_MEMBER(QuitAsk);
  ALOFT_MEMBER(QuitCancel);
  ALOFT_MEMBER(Quit);
  ALOFT_STATIC(instance);
  // The daily reward block registers its own members from its own source file, through the
  // registrar `r` of this block.
  MainMenuController::DescribeDailyReward(r);
}
