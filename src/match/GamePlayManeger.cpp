/*
 * Runs one fight from its opening banners to its result. At the start it finds both fighters by
 * tag and sets their strike damage and boosters from the shared GameManager; each frame it then
 * counts the clock down and polls the two health scripts' dead flags. A raised flag becomes a
 * knock-out, which lowers the flag and schedules the game over or the win a little later. A win is
 * paid out and recorded in GameManager. Time scale is shared by the panels: pausing and results
 * set it to 0, while Revive, RestartLevel and backMainmenu set it to 1 again.
 */
#include "match/GamePlayManeger.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "achievements/AchievementEvents.h"
#include "combat/collision_detection_Enemy.h"
#include "economy/AdsManager.h"
#include "economy/Wallet.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "match/StrikeDamageTable.h"
#include "menu/Roster.h"
#include "platform/animation/AnimatorUse.h"
#include "platform/content/ContentNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/core/Time.h"
#include "platform/services/Network.h"
#include "state/GameManager.h"
#include "state/NumberText.h"

// Filled by start, not by awake. A manager that finds another one here destroys its own object
// instead of taking over.
aloft::Ref<GamePlayManeger> GamePlayManeger::instance;

namespace {

constexpr const char* kMenuScene = "menu";
constexpr const char* kNoInternet = "NO INTERNET CONNECTION!";

// Seconds from a knock-out to its result; the ko banner stays up for that long, until GameWin or
// go hides it.
constexpr float kWinDelay = 1.1f;
constexpr float kGameOverDelay = 1.2f;
constexpr float kRevivedHealth = 30;
constexpr float kHealthAfterKnockOut = 100;
constexpr float kHealthBoost = 30;
// Exactly 50 is enough for the second star.
constexpr float kSecondStarHealth = 50;
// The third star needs more than this left. From the default 180 s that means winning within 180 -
// 21 = 159 s of match time.
constexpr float kThirdStarSecondsLeft = 21;
constexpr float kRedClockBelow = 60;
// The player's struck-freeze countdown: held long after a knock-out, short after a revive.
constexpr float kFreezeAfterKnockOut = 10;
constexpr float kFreezeAfterRevive = 0.5f;
// TournamentState runs from 0 to 4 while there are stages to win; 5 marks a run that is over, won
// or lost.
constexpr int kFinalTournamentStage = 4;

const aloft::Color kGreyedRow{60.0f / 255.0f, 60.0f / 255.0f, 60.0f / 255.0f, 1};

// Null without a GameManager, so callers test it. The Settle methods, PayReward and
// LoseTournamentRun don't: their callers have done so.
GameManager* Game() { return GameManager::instance.get(); }

// Empty references are skipped, so a scene may leave out a banner or panel.
void Show(const aloft::Ref<aloft::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}
// Switches the whole object that carries the component, not the component alone.
template <class C>
void Show(const aloft::Ref<C>& component, bool shown) {
  if (component) component->gameObject().setActive(shown);
}

// At least two digits after the sign, as the clock's "00" format writes a rounded number.
std::string TwoDigitSeconds(float value) {
  const long rounded = std::lround(value);  // halves away from zero
  // Padding works on the digits without their sign: -5 becomes "5", "05", then "-05". A value such
  // as -0.4 rounds to 0 and shows as "00".
  std::string digits = std::to_string(std::labs(rounded));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return rounded < 0 ? "-" + digits : digits;
}

// Minutes are cut and seconds rounded separately, so seconds that round up to 60 are not carried
// into the minutes.
std::string ClockFromParts(float minutes, float secondsPart) {
  return std::to_string(static_cast<long>(minutes)) + ":" + TwoDigitSeconds(secondsPart);
}

// fmod keeps the sign of its input: -65 s gives -5 here and -1 minute below, shown as "-1:-05".
float SecondsPart(float secondsLeft) { return std::fmod(secondsLeft, 60.0f); }
// Wraps at the hour: 3700 s is 61.67 minutes, which leaves 1.
float MinutesPart(float secondsLeft) { return std::trunc(std::fmod(secondsLeft / 60.0f, 60.0f)); }

// A story level's flag in a table indexed by level, when the level is in it.
void SetEntry(aloft::Array<bool>& table, int index) {
  // An index outside the table is ignored, so the rest of the win is still settled.
  if (table.inRange(index)) table[static_cast<std::size_t>(index)] = true;
}

}  // namespace

// Splits the time as stopwatch does, but leaves the clock's own fields alone.
std::string GamePlayManeger::ClockText(float secondsLeft) {
  return ClockFromParts(MinutesPart(secondsLeft), SecondsPart(secondsLeft));
}

// --- Fight start ------------------------------------------------------------------------

void GamePlayManeger::awake() {
  // A label found by tag replaces the one set in the scene; with no tagged object the scene's
  // stays.
  if (aloft::GameObject* o = engine().findWithTag("PlayerName"))
    PlayerName = o->getComponent<aloft::Text>();
  if (aloft::GameObject* o = engine().findWithTag("EnemyName"))
    EnemyName = o->getComponent<aloft::Text>();
}

// The order matters: what must happen once per fight comes after the duplicate check, and
// FindFighters must run before GameInitialisation, which works on the hit boxes and health it
// finds.
void GamePlayManeger::start() {
  startRoutine(sound(3));
  aloft::Time::setTargetFrameRate(60);
  engine().time().vSyncCount = 0;

  // The portraits come from the roster, like the spawner's fighters.
  try {
    // If the roster can't be read, the error is logged and characterDp keeps what it had, so the
    // fight still starts.
    characterDp = GameRoster(engine()).portraits();
  } catch (const aloft::ContentError& e) {
    aloft::Log::error("match", e.what());
  }
  if (GameManager* game = Game()) {
    // Null for an index outside the portraits, negative ones included, which leaves the scene's
    // picture in place. The pointer leads into characterDp, so it must not outlive a change to
    // that vector.
    auto portrait = [this](int hero) -> const aloft::Sprite* {
      if (hero < 0 || static_cast<std::size_t>(hero) >= characterDp.size()) return nullptr;
      return &characterDp[static_cast<std::size_t>(hero)];
    };
    if (const aloft::Sprite* dp = portrait(game->CharacterSelectedIndexPlayer); dp && Player_DP)
      Player_DP->sprite = *dp;
    if (Enemy_DP) {
      // A story opponent's picture comes ready from GameManager, not from the roster.
      if (game->ComingFromeStoryMode)
        Enemy_DP->sprite = game->HinchMen_DP;
      else if (const aloft::Sprite* dp = portrait(game->EnemySelectedIndex))
        Enemy_DP->sprite = *dp;
    }
  }

  // Both routines count from this moment, not one after the other, so the second banner follows
  // the first by 0.9 s.
  startRoutine(ready(1));
  startRoutine(Fight(1.9f));

  if (instance && instance.get() != this) {
    // A second match manager would apply the boosters again.
    engine().destroy(gameObject());
    // Without this return the duplicate would still take over instance below.
    return;
  }
  instance = this;

  FindFighters();
  disPlayName();
  GameInitialisation();
  // The level is reported as played when the fight starts, whatever its outcome.
  if (GameManager* game = Game(); game && game->ComingFromeStoryMode) OnStoryLevelPlayed();
}

aloft::Routine GamePlayManeger::sound(float delay) {
  // Control goes back to start here; the rest runs once the delay has passed.
  co_await aloft::Wait(delay);
  if (a) engine().destroy(*a);
  if (b) engine().destroy(*b);
}

aloft::Routine GamePlayManeger::ready(float delay) {
  co_await aloft::Wait(delay);
  Show(Ready, true);
}

aloft::Routine GamePlayManeger::Fight(float delay) {
  co_await aloft::Wait(delay);
  Show(fight, true);
}

// Runs once, from start. A part that isn't found leaves its reference empty, and later code tests
// for that.
void GamePlayManeger::FindFighters() {
  if (aloft::GameObject* enemy = engine().findWithTag("enemy")) {
    universal = enemy->getComponent<universal_anemy_attck>();
    EnemyHealth = enemy->getComponent<Enemy_Health_Script>();
    // Hit boxes may be switched off between strikes; their damage is set all the same.
    collisionEnemy = enemy->getComponentInChildren<collision_detection>(true);
    // The animator held by the enemy's script comes first, the one on the enemy object second. For
    // the player below it is the other way round.
    enemyAnimator_ = universal && universal->anime ? universal->anime.get()
                                                   : enemy->getComponent<aloft::Animator>();
  }
  if (aloft::GameObject* player = engine().findWithTag("Player")) {
    PlayerController = player->getComponent<playercontroller>();
    PlayerHealth = player->getComponent<HealthScript>();
    collisionPlayer = player->getComponentInChildren<collision_detection>(true);
    playerAnimator_ = player->getComponent<aloft::Animator>();
    if (!playerAnimator_ && PlayerController) playerAnimator_ = PlayerController->anim;
  }
}

void GamePlayManeger::disPlayName() {
  GameManager* game = Game();
  if (!game) return;
  if (PlayerName) PlayerName->text = game->PlayerDisplayName;
  if (EnemyName) EnemyName->text = game->EnemyDisPlayName;
}

// Takes the base damage from the hit boxes, lets the table change it and writes it back, then
// applies the boosters. It must run once per fight: in an Easy versus fight a base of 3 becomes 3
// + 2 = 5, and a second run would make it 7 and add the health boost again.
void GamePlayManeger::GameInitialisation() {
  GameManager* game = Game();
  if (!game) return;

  // Each side on its own: an enemy striking through the simpler hit box alone (fixed damage)
  // must not leave the player's strike at the scene's base.
  StrikeDamage damage{collisionEnemy ? collisionEnemy->DamagePlayer : 0,
                      collisionPlayer ? collisionPlayer->DamageEnemy : 0};
  // This local hides the banner member of the same name for the rest of the method.
  StrikeDamageSettings fight;
  fight.versus = game->ComingFromVSMove;
  fight.story = game->ComingFromeStoryMode;
  fight.easy = game->Easy;
  fight.normal = game->Normal;
  fight.hell = game->Hell;
  fight.impossible = game->Impossible;
  fight.attackBooster = game->attackBooster;
  ApplyStrikeDamageTable(damage, fight);
  // A side without a hit box went in as 0, and its result is dropped here.
  if (collisionEnemy) collisionEnemy->DamagePlayer = damage.enemyStrike;
  if (collisionPlayer) collisionPlayer->DamageEnemy = damage.playerStrike;
  // An enemy striking through the simpler hit box alone deals its fixed damage: that is not a
  // missing resolver.
  const aloft::GameObject* foe = engine().findWithTag("enemy");
  const bool enemyResolves =
      collisionEnemy || (foe && foe->getComponentInChildren<collision_detection_Enemy>(true));
  if (!collisionPlayer || !enemyResolves)
    aloft::Log::warn("match", "a fighter has no hit resolver: its strike damage is left as it is");

  if (game->HealthBooster && PlayerHealth) {
    // Added to the current value with no upper limit here: 100 becomes 130. The bar is then set
    // from CalculateHealth, so the value must change first.
    PlayerHealth->Current_health += kHealthBoost;
    if (PlayerHealth->healthBar) PlayerHealth->healthBar->setValue(PlayerHealth->CalculateHealth());
  }
  if (game->fullChakra) {
    if (auto* chakra = engine().findObjectOfType<Chakra_load_Script_player>()) {
      chakra->Chakra = chakra->maxChakra;
      // The bar takes a fraction, 1 for a full load. With a maximum of 0 the division would be 0 /
      // 0, so the bar is left alone.
      if (chakra->chackra_bar && chakra->maxChakra > 0)
        chakra->chackra_bar->setValue(chakra->Chakra / chakra->maxChakra);
      if (chakra->chakratext) chakra->chakratext->text = DefaultFloatText(chakra->Chakra);
    }
  }
}

// --- Every frame ------------------------------------------------------------------------

void GamePlayManeger::update() {
  stopwatch();
  // The null tests here are what let the knock-out methods use the health scripts without testing
  // them again.
  if (EnemyHealth && EnemyHealth->dead) KnockOutEnemy();
  if (PlayerHealth && PlayerHealth->dead) KnockOutPlayer();
}

void GamePlayManeger::stopwatch() {
  StopWatch -= aloft::Time::deltaTime();
  // The two parts are kept up to date even when there is no text to show them.
  seconds = SecondsPart(StopWatch);
  munites = MinutesPart(StopWatch);
  if (!StopWatchText) return;
  StopWatchText->text = ClockFromParts(munites, seconds);
  // At exactly 60 s the colour is unchanged; once red, the text is not set back here.
  if (StopWatch < kRedClockBelow) StopWatchText->color = aloft::Color::Red();
}

void GamePlayManeger::KnockOutEnemy() {
  EnemyHealth->dead = false;
  // Strikes on a knocked-out enemy raise the flag again; the win is settled once.
  if (enemyKnockedOut_) return;
  // Stays set for this manager's whole life. A second GameWin would run PayReward again.
  enemyKnockedOut_ = true;
  Show(ko, true);
  if (universal) {
    universal->followPlayer = false;
    universal->attackplayer = false;
  }
  // The method is reached by name: renaming GameWin means changing this string and its
  // ALOFT_MEMBER entry too.
  invoke("GameWin", kWinDelay);
}

// Has no once-only flag like the enemy's, as a revived player can be knocked out a second time and
// go must then run again.
void GamePlayManeger::KnockOutPlayer() {
  if (playerAnimator_) playerAnimator_->play("died");
  Show(ko, true);
  // Full health keeps the knocked-out player from dying again before the game over; the bar
  // keeps showing the knock-out.
  PlayerHealth->Current_health = kHealthAfterKnockOut;
  PlayerHealth->dead = false;
  if (PlayerController) {
    PlayerController->canwalk = false;
    PlayerController->IsAttacking = false;
    // 10 s far outlasts the 1.2 s until go; Revive replaces it with 0.5 s.
    PlayerController->timer = kFreezeAfterKnockOut;
  }
  if (enemyAnimator_) enemyAnimator_->setBool("PlayerIsAway", true);
  if (universal) {
    universal->followPlayer = false;
    universal->attackplayer = false;
  }
  invoke("go", kGameOverDelay);
}

// --- Game over and revive ---------------------------------------------------------------

void GamePlayManeger::go() {
  Show(ko, false);
  GameManager* game = Game();
  if (game) {
    // Boosters last for one fight: they are cleared here after a loss and in GameWin after a win.
    // Strike damage already written to the hit boxes stays in force if the player revives.
    game->attackBooster = false;
    game->HealthBooster = false;
    game->fullChakra = false;
  }
  Show(GameOverPanel, true);
  // At the first knock-out the method ends here, with the panel open and the revive still on
  // offer. After a revive, a tournament run is lost at once.
  if (!reviveOnce) return;
  // The revive is spent: no second offer.
  Show(noThanksforRevive, true);
  if (game && game->ComingFromeTornament) LoseTournamentRun();
}

void GamePlayManeger::GameOver() {
  Show(ko, false);
  // The game over panel is left as it is; go is what opens it.
  aloft::Time::setTimeScale(0);
}

void GamePlayManeger::Revive() {
  // Undoes the time stop of GameOver.
  aloft::Time::setTimeScale(1);
  reviveOnce = true;
  if (PlayerController) {
    PlayerController->IsAttacking = true;
    PlayerController->canwalk = true;
    PlayerController->timer = kFreezeAfterRevive;
  }
  if (playerAnimator_) playerAnimator_->play("idel");
  Show(GameOverPanel, false);
  // Replaces the full health that KnockOutPlayer put in to prevent a second death.
  if (PlayerHealth) PlayerHealth->Current_health = kRevivedHealth;
}

// Declining in a tournament ends the run and leaves the scene, so the panel is for the other
// modes.
void GamePlayManeger::NoThanksForRevive() {
  GameManager* game = Game();
  if (game && game->ComingFromeTornament) {
    LoseTournamentRun();
    return;
  }
  Show(noThanksforRevive, true);
}

// Needs a GameManager, which both callers have tested. The state 5 lies outside the stages 0 to 4,
// so SettleTournamentWin would ignore it.
void GamePlayManeger::LoseTournamentRun() {
  GameManager* game = Game();
  game->TournamentsgameLose = true;
  game->TournamentState = 5;
  backMainmenu();
}

// --- Leaving and restarting -------------------------------------------------------------

void GamePlayManeger::RestartLevel() {
  // A pause or a result may have left the scale at 0, and the reloaded fight needs running time.
  aloft::Time::setTimeScale(1);
  Show(loadingScreen, true);
  engine().loadScene(engine().activeSceneName());
}

void GamePlayManeger::backMainmenu() {
  aloft::Time::setTimeScale(1);
  Show(loadingScreen, true);
  engine().loadScene(kMenuScene);
}

// Loads in the background, without the loading screen and without touching the time scale.
void GamePlayManeger::ChangingScene() { engine().loadSceneAsync(kMenuScene); }

// --- Pause and panels -------------------------------------------------------------------

void GamePlayManeger::Pause_Menu_panel_On() {
  aloft::Time::setTimeScale(0);
  Show(PauseMenupanel, true);
  if (PauseAnimator) {
    PauseAnimator->unscaledTime = true;  // it must move while the game stands still
    PauseAnimator->play("pause manu");
  }
}

// There are two ways out. With a closing state this only starts the animation and returns while
// time is still at 0; otherwise it resumes the fight itself.
void GamePlayManeger::Pause_Menu_panel_Off() {
  if (PauseAnimator && PauseAnimator->hasState("pause manu off")) {
    // The closing animation ends with the panel's resume event.
    PauseAnimator->unscaledTime = true;
    PauseAnimator->play("pause manu off");
    return;
  }
  // Without its animation the panel would never let go of the fight.
  aloft::Time::setTimeScale(1);
  Show(PauseMenupanel, false);
}

// None of these panels touches the time scale, so opening one during a pause keeps the fight
// stopped.
void GamePlayManeger::Settings_panel_On() { Show(settingsPanel, true); }
void GamePlayManeger::settings_panel_Off() { Show(settingsPanel, false); }
void GamePlayManeger::Constrols_Panel_On() { Show(controlsPanel, true); }
void GamePlayManeger::Constrols_Panel_Off() { Show(controlsPanel, false); }
void GamePlayManeger::WarningpenalOff() { Show(warningPenal, false); }

// --- Advertisements ---------------------------------------------------------------------

void GamePlayManeger::Button_id_Giver_Gameplaymanager(const std::string& id) {
  // Kept in GameManager, not in this component; without a GameManager the id is dropped.
  if (GameManager* game = Game()) game->Temp_Button_id = id;
}

// The network is tested first: offline, the player gets the warning and no request is made.
void GamePlayManeger::ShowRewardedVideoAds_GAMEPLAYMANAGER() {
  if (!engine().network().reachable()) {
    Show(warningPenal, true);
    if (WarningTxt) WarningTxt->text = kNoInternet;
    return;
  }
  AdsManager::RequestRewardedVideo();
}

void GamePlayManeger::ShowIntertialAds_GAMEPLAYMANAGER() { AdsManager::RequestInterstitial(); }

// --- Results ----------------------------------------------------------------------------

void GamePlayManeger::GameWin() {
  Show(GameWinPanel, true);
  if (universal) {
    universal->followPlayer = false;
    universal->attackplayer = false;
  }
  GameManager* game = Game();
  if (game) {
    game->attackBooster = false;
    game->HealthBooster = false;
    game->fullChakra = false;
  }
  Show(ko, false);
  // Stopped before settling, because a tournament win goes on to backMainmenu, which sets the
  // scale to 1 again.
  aloft::Time::setTimeScale(0);
  // Without a GameManager the win panel still opens, but nothing is paid or recorded.
  if (!game) return;

  OnFightWon();
  // The modes are tested one by one, not as alternatives. The tournament stays last because it
  // loads the menu.
  if (game->ComingFromeStoryMode) SettleStoryWin();
  if (game->ComingFromVSMove) SettleVersusWin();
  if (game->ComingFromeTornament) SettleTournamentWin();
}

// Stars are only ever added: a poorer replay keeps those already earned. The first needs just the
// win, and the other two are judged separately, so the third can come without the second.
void GamePlayManeger::SettleStoryWin() {
  GameManager& game = *Game();
  const int level = game.localStarIndex;
  Show(StageClearTxt, true);
  Show(Star_1, true);
  SetEntry(game.star_1_M, level);
  Show(GameWinTxt, false);

  // A revive restarts health at 30, below this mark.
  if (PlayerHealth && PlayerHealth->Current_health >= kSecondStarHealth) {
    Show(winWith50Hp, true);
    Show(Star_2, true);
    SetEntry(game.star_2_M, level);
  } else if (winWith50Hp) {
    winWith50Hp->color = kGreyedRow;
    if (auto* label = winWith50Hp->gameObject().getComponentInChildren<aloft::Text>(true))
      label->color = kGreyedRow;
  }

  if (StopWatch > kThirdStarSecondsLeft) {
    Show(winUnder3Minutes, true);
    Show(Star_3, true);
    SetEntry(game.star_3_M, level);
  }

  // Also saves, so the star flags must be set before this call.
  PayReward();

  // Only a win on the newest playable level opens the next one.
  const int newest = game.HowMANyStageIsUnlocked_M;
  // The table is indexed by the unlock count, not by the level just won: with a count of 3, entry
  // 3 must be true for the count to become 4. A count past the table's end opens nothing more.
  if (game.dontRepeatStage_M.inRange(newest) &&
      game.dontRepeatStage_M[static_cast<std::size_t>(newest)]) {
    game.HowMANyStageIsUnlocked_M += 1;
    // Saved again, as PayReward saved before the count rose.
    game.LocalSaveData();
  }
}

void GamePlayManeger::SettleVersusWin() {
  // Versus fights have no stars or conditions, so those parts of the shared win panel are hidden.
  Show(GameWinTxt, true);
  Show(StageClearTxt, false);
  Show(Star_1, false);
  Show(Star_2, false);
  Show(Star_3, false);
  Show(winUnder3Minutes, false);
  Show(winWith50Hp, false);
  Show(winGame, false);

  PayReward();
  // Comes after the payment, so the new balance is already in place.
  OnVersusFightWon();
}

void GamePlayManeger::SettleTournamentWin() {
  GameManager& game = *Game();
  const int stage = game.TournamentState;
  // A finished run, at 5, is turned away here too.
  if (stage < 0 || stage > kFinalTournamentStage) return;  // stays on the win panel
  if (stage < kFinalTournamentStage) {
    // The new stage goes both into memory and to savingT: winning stage 2 gives 3 in both. After
    // the final the two differ, 5 in memory and 4 stored.
    game.TournamentState = stage + 1;
    game.savingT(stage + 1);
  } else {
    // The final: the run is over; the stored stage stays at the final's so the bracket can
    // still show it.
    game.TournamentState = 5;
    game.savingT(kFinalTournamentStage);
    game.ComingFromeTornament = true;
  }
  backMainmenu();
}

// The texts show this fight's reward, not the balance. The saturating add stops at the limit
// instead of wrapping round.
void GamePlayManeger::PayReward() {
  GameManager& game = *Game();
  if (RewardTxtCoins) RewardTxtCoins->text = std::to_string(game.LocalCoinReward);
  if (RewardTxtGems) RewardTxtGems->text = std::to_string(game.LocalGemReward);
  game.CoinCount_M = SaturatingAdd(game.CoinCount_M, game.LocalCoinReward);
  game.GemCount_M = SaturatingAdd(game.GemCount_M, game.LocalGemReward);
  game.LocalSaveData();
}

// Shows the win without settling it: no reward, stars or stage.
void GamePlayManeger::gameWinsupport() {
  Show(ko, false);
  aloft::Time::setTimeScale(0);
  Show(GameWinPanel, true);
}

void GamePlayManeger::NoThanksForRewardPAnel() {
  GameManager* game = Game();
  if (game && game->ComingFromeTornament) {
    // A tournament has no decline panel and goes straight to the menu.
    engine().loadSceneAsync(kMenuScene);
    return;
  }
  Show(NoThanksForReward, true);
  Show(winGame, false);
  Show(winUnder3Minutes, false);
  Show(winWith50Hp, false);
  if (game && game->ComingFromVSMove) Show(NoThanksForReward_VSMODE, true);
}

// Lists what can be reached by name. GameWin and go must stay in it for the knock-outs' invoke
// calls; the private helpers are called directly and need no entry.
ALOFT_REFLECT(GamePlayManeger) {
  ALOFT_STATIC(instance);
  ALOFT_MEMBER(PlayerName);
  ALOFT_MEMBER(EnemyName);
  ALOFT_MEMBER(Player_DP);
  ALOFT_MEMBER(Enemy_DP);
  ALOFT_MEMBER(characterDp);
  ALOFT_MEMBER(universal);
  ALOFT_MEMBER(PlayerController);
  ALOFT_MEMBER(PlayerHealth);
  ALOFT_MEMBER(EnemyHealth);
  ALOFT_MEMBER(collisionPlayer);
  ALOFT_MEMBER(collisionEnemy);
  ALOFT_MEMBER(a);
  ALOFT_MEMBER(b);
  ALOFT_MEMBER(Ready);
  ALOFT_MEMBER(fight);
  ALOFT_MEMBER(ko);
  ALOFT_MEMBER(StopWatch);
  ALOFT_MEMBER(munites);
  ALOFT_MEMBER(seconds);
  ALOFT_MEMBER(StopWatchText);
  ALOFT_MEMBER(reviveOnce);
  ALOFT_MEMBER(GameOverPanel);
  ALOFT_MEMBER(noThanksforRevive);
  ALOFT_MEMBER(PauseMenupanel);
  ALOFT_MEMBER(PauseAnimator);
  ALOFT_MEMBER(settingsPanel);
  ALOFT_MEMBER(controlsPanel);
  ALOFT_MEMBER(loadingScreen);
  ALOFT_MEMBER(warningPenal);
  ALOFT_MEMBER(WarningTxt);
  ALOFT_MEMBER(WarningText);
  ALOFT_MEMBER(warningTextAnimator);
  ALOFT_MEMBER(disAbleTheText);
  ALOFT_MEMBER(GameWinPanel);
  ALOFT_MEMBER(GameWinTxt);
  ALOFT_MEMBER(StageClearTxt);
  ALOFT_MEMBER(Star_1);
  ALOFT_MEMBER(Star_2);
  ALOFT_MEMBER(Star_3);
  ALOFT_MEMBER(winGame);
  ALOFT_MEMBER(winUnder3Minutes);
  ALOFT_MEMBER(winWith50Hp);
  ALOFT_MEMBER(RewardTxtCoins);
  ALOFT_MEMBER(RewardTxtGems);
  ALOFT_MEMBER(NoThanksForReward);
  ALOFT_MEMBER(NoThanksForReward_VSMODE);

  ALOFT_MEMBER(disPlayName);
  ALOFT_MEMBER(GameInitialisation);
  ALOFT_MEMBER(stopwatch);
  ALOFT_MEMBER(go);
  ALOFT_MEMBER(GameOver);
  ALOFT_MEMBER(Revive);
  ALOFT_MEMBER(NoThanksForRevive);
  ALOFT_MEMBER(RestartLevel);
  ALOFT_MEMBER(backMainmenu);
  ALOFT_MEMBER(ChangingScene);
  ALOFT_MEMBER(Pause_Menu_panel_On);
  ALOFT_MEMBER(Pause_Menu_panel_Off);
  ALOFT_MEMBER(Settings_panel_On);
  ALOFT_MEMBER(settings_panel_Off);
  ALOFT_MEMBER(Constrols_Panel_On);
  ALOFT_MEMBER(Constrols_Panel_Off);
  ALOFT_MEMBER(WarningpenalOff);
  ALOFT_MEMBER(Button_id_Giver_Gameplaymanager);
  ALOFT_MEMBER(ShowRewardedVideoAds_GAMEPLAYMANAGER);
  ALOFT_MEMBER(ShowIntertialAds_GAMEPLAYMANAGER);
  ALOFT_MEMBER(GameWin);
  ALOFT_MEMBER(gameWinsupport);
  ALOFT_MEMBER(NoThanksForRewardPAnel);
}

// What the match sets and plays on the fighters' animators and on its own panels' (the warning
// line's is played by ManaWarning); checked at start-up.
namespace {
// The constants exist for their initialisers, which make the declarations before the fight runs.
// The state names must match the play calls in KnockOutPlayer and Revive.
const bool kPlayerUse = aloft::DeclareAnimatorUse<GamePlayManeger>(
    aloft::AnimatorUse::Tagged("Player").plays({"died", "idel"}));
const bool kEnemyUse = aloft::DeclareAnimatorUse<GamePlayManeger>(
    aloft::AnimatorUse::Tagged("enemy").bools({"PlayerIsAway"}));
// Panel animators are held in fields, not found by tag, so a function picks them from the
// component; an unset one comes back as null.
const bool kPanelsUse = aloft::DeclareAnimatorUse<GamePlayManeger>(
    aloft::AnimatorUse::Fields<GamePlayManeger>([](const GamePlayManeger& m) {
      return std::vector<const aloft::Animator*>{m.PauseAnimator.get()};
    }).plays({"pause manu", "pause manu off"}));
const bool kWarningUse = aloft::DeclareAnimatorUse<GamePlayManeger>(
    aloft::AnimatorUse::Fields<GamePlayManeger>([](const GamePlayManeger& m) {
      return std::vector<const aloft::Animator*>{m.warningTextAnimator.get()};
    }).plays({"warning"}));
}  // namespace

// The tags, object names and templates the code above reaches (checked at start-up).
namespace {
// A tag newly used with findWithTag in this class belongs in this list too.
const bool kContentNames = aloft::DeclareContentNames<GamePlayManeger>(
    aloft::ContentNames().tags({"PlayerName", "EnemyName", "Player", "enemy"}));
}  // namespace
