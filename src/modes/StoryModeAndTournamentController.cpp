/*
 * Drives the story map and the tournament board of the menu scene, passing its choices to the
 * fight through GameManager. At start it builds the level table from the map's pages, loads the
 * roster and paints the levels by progress; a level's click then leads to NewStoryMode, which sets
 * rewards and an opponent. For the tournament, ChoosingThePlayer draws and stores a bracket, and
 * TournamentInitialization reads it back and acts on the saved stage. BuildMap has to run before
 * the rest, since the level buttons, the reward tables and the roster come from it.
 */
#include "modes/StoryModeAndTournamentController.h"

#include <algorithm>
#include <cmath>

#include "achievements/AchievmentsManager.h"
#include "economy/Wallet.h"
#include "menu/Character_info.h"
#include "menu/Roster.h"
#include "modes/MenuHooks.h"
#include "modes/StoryLevels.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiGeometry.h"
#include "state/GameManager.h"

aloft::Ref<StoryModeAndTournamentController> StoryModeAndTournamentController::Instance;

namespace {

constexpr const char* kMapPositionKey = "ScrollRect";
constexpr const char* kStageKey = "TournamentState";
// A won final's reward until it is claimed: the run's stage is already back at 0 by then, so
// without these a game closed on the win panel would lose the reward.
constexpr const char* kUnclaimedCoinsKey = "TournamentRewardCoins";
constexpr const char* kUnclaimedGemsKey = "TournamentRewardGems";
constexpr float kReturnDelay = 0.3f;
// Children 0 to 21 of a page are its level buttons, so the lock panel comes right after them.
constexpr std::size_t kLockPanelChild = 22;
constexpr std::size_t kLockPanels = 6;  // entries 1-4: pages 1-4; entry 5: after the last page
// Level-table entries reached through their achievements.
constexpr std::size_t kTournamentWinsAchievement = 0;
constexpr std::size_t kStoryLevelAchievement = 3;
constexpr aloft::Color kLoserGrey{60.0f / 255, 60.0f / 255, 60.0f / 255, 1};
constexpr aloft::Color kFullColour{1, 1, 1, 1};
// This entry of tournament_image is not a hero's cell for SetCell: it lends its picture to cells
// without a hero.
constexpr std::size_t kEmptyCellPicture = 31;

void Show(const aloft::Ref<aloft::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void SetText(const aloft::Ref<aloft::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetDifficulty(GameManager& game, story::Difficulty d) {
  game.Easy = d == story::Difficulty::Easy;
  game.Normal = d == story::Difficulty::Normal;
  game.Hell = d == story::Difficulty::Hell;
  game.Impossible = d == story::Difficulty::Impossible;
}

// Null both for an index past the end and for an empty reference, so callers need one test. A
// negative cell cast to size_t becomes huge and also gives null.
template <class T>
T* At(const std::vector<aloft::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// The henchman of a story index, as the menu's henchman list has it (or the roster's own
// record when the list does not reach it).
Hinchmen_Scripts HenchmanRecord(int index, const Roster& roster) {
  if (Character_info* info = Character_info::instance.get())
    if (index >= 0 && static_cast<std::size_t>(index) < info->HinchMens.size())
      return info->HinchMens[static_cast<std::size_t>(index)];
  std::vector<Hinchmen_Scripts> records = roster.henchmanRecords();
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return {};
  Hinchmen_Scripts r = records[static_cast<std::size_t>(index)];
  // The name is rebuilt from the index: 52 gives "ninja_MIDREL52" and 53 gives
  // "Special_warrior53".
  r.Name = (index <= 52 ? "ninja_MIDREL" : "Special_warrior") + std::to_string(index);
  return r;
}

// With onlyAt the step counts only while the progress equals that value. Opening level 5 advances
// the entry when it stands at 5; opening it again at 6 does nothing, so replays earn no progress.
void AdvanceAchievement(std::size_t entry, const float* onlyAt = nullptr) {
  AchievmentsManager* achievements = AchievmentsManager::Instance.get();
  if (!achievements || achievements->achievemnets.size() <= entry) return;
  const Achievements_And_Quests& a = achievements->achievemnets[entry];
  if (onlyAt && a.CurruntProgress != *onlyAt) return;
  achievements->Progress(1, a.ID);
}

}  // namespace

// --- Start-up and the way back from a fight --------------------------------------------

void StoryModeAndTournamentController::start() {
  Instance = this;
  startRoutine(ReturnToModePage(kReturnDelay));
  // The order matters: InitiazingStoryMode walks the buttons that BuildMap collects. It also comes
  // after ShowNewestLevel so that a stored map position, when usable, replaces the newest level's
  // page.
  BuildMap();
  ShowNewestLevel();
  InitiazingStoryMode();
}

// Reopens the page of the mode the player came from, after a delay that lets start finish first.
// The tournament flag is tested first and wins when both are set; with neither, the menu stays
// where it is.
aloft::Routine StoryModeAndTournamentController::ReturnToModePage(float seconds) {
  co_await aloft::Wait(seconds);
  GameManager* game = GameManager::instance.get();
  if (!game) co_return;
  if (game->ComingFromeTornament) {
    menuhooks::ModeSelection();
    menuhooks::Select("tessar_exam");
    menuhooks::Go();
  } else if (game->ComingFromeStoryMode) {
    menuhooks::ModeSelection();
    menuhooks::Select("story_mode");
    InitiazingStoryMode();
    menuhooks::Go();
  }
}

// Collects pages, lock panels, level buttons and stars from the scene, then fills the rewards. Run
// it once per scene: every run appends another click binding to each button.
void StoryModeAndTournamentController::BuildMap() {
  WorldTranform.clear();
  if (ScrollRectContentOBJ)
    for (const auto& page : ScrollRectContentOBJ->gameObject().children())
      WorldTranform.emplace_back(&page->transform());

  // Levels the tables do not reach earn what the rising rules give.
  if (storyModeRewardCoin.size() < story::kLevelSlots)
    storyModeRewardCoin.resize(story::kLevelSlots, 0);
  if (storyModeRewarGem.size() < story::kLevelSlots)
    storyModeRewarGem.resize(story::kLevelSlots, 0);
  story::FillRewards(storyModeRewardCoin, storyModeRewarGem);

  if (UnlockNextStage.size() < kLockPanels) UnlockNextStage.resize(kLockPanels);
  // Page 0 has no lock. A page without the lock child keeps whatever reference the scene gave its
  // entry, and entry 5 is not touched here.
  for (std::size_t p = 1; p < 5 && p < WorldTranform.size(); ++p)
    if (aloft::Transform* page = WorldTranform[p].get())
      if (aloft::GameObject* lock = page->gameObject().child(kLockPanelChild))
        UnlockNextStage[p] = lock;

  StageObjectButtonReference.assign(story::kLevelCount, nullptr);
  for (std::size_t p = 0; p < WorldTranform.size() && p < story::kPages; ++p) {
    // A page is read only while the one before it was whole (the last page always is).
    if (p > 0 && p < story::kPages - 1 && !StageObjectButtonReference[p * 22 - 1]) break;
    aloft::Transform* page = WorldTranform[p].get();
    if (!page) continue;
    // A button's place in the table is its level index: button 3 of page 2 lands at 2 * 22 + 3 =
    // 47. Missing children leave a null entry, which later loops skip.
    for (std::size_t b = 0; b < story::kLevelsPerPage; ++b)
      if (aloft::GameObject* child = page->gameObject().child(b))
        StageObjectButtonReference[p * story::kLevelsPerPage + b] =
            child->getComponent<aloft::Button>();
  }

  // Grows only, so that startReward[k] exists for every level button and shares its index.
  startReward.resize(std::max(startReward.size(), StageObjectButtonReference.size()));
  for (std::size_t k = 0; k < StageObjectButtonReference.size(); ++k) {
    aloft::Button* button = StageObjectButtonReference[k].get();
    if (!button) continue;
    StoryModeData& stars = startReward[k];
    aloft::GameObject& o = button->gameObject();
    stars.star_1 = o.child(1);
    stars.star_2 = o.child(2);
    stars.star_3 = o.child(3);
    // All stars start hidden because InitiazingStoryMode only ever shows the earned ones.
    Show(stars.star_1, false);
    Show(stars.star_2, false);
    Show(stars.star_3, false);
    // The level index travels as the click's argument, and the method is named by string, so a
    // rename must be made here and in the reflection list below.
    button->onClick.push_back(
        {&gameObject(), "StoryModeAndTournamentController", "NewStoryMode", static_cast<int>(k)});
  }
  // The opponent lookups and the tournament methods use this copy rather than reading the roster
  // again.
  roster_ = GameRoster(engine());
}

// The scroll component sits on the content's parent. Null when the content, its parent or the
// component is missing, which callers must allow for.
aloft::ScrollRect* StoryModeAndTournamentController::MapScroll() const {
  if (!ScrollRectContentOBJ) return nullptr;
  aloft::GameObject* viewport = ScrollRectContentOBJ->gameObject().parent();
  return viewport ? viewport->getComponent<aloft::ScrollRect>() : nullptr;
}

void StoryModeAndTournamentController::ShowNewestLevel() {
  aloft::ScrollRect* scroll = MapScroll();
  GameManager* game = GameManager::instance.get();
  if (!scroll || !game) return;
  // Progress 50 is on page 50 / 22 = 2, which on a five-page map is position 2 / 4 = 0.5. Progress
  // past the end is held at level 109, the last page. A single page gives 0 and avoids dividing by
  // zero.
  const int newest = std::clamp(game->HowMANyStageIsUnlocked_M, 0, story::kLevelCount - 1);
  const int pages = std::max(1, scroll->pageCount());
  const int page = std::min(newest / story::kLevelsPerPage, pages - 1);
  const float at = pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0.0f;
  scroll->setHorizontalPosition(at);
  scroll->horizontalNormalizedPosition = at;  // where the first layout puts the content
}

// --- Story map --------------------------------------------------------------------------

void StoryModeAndTournamentController::InitiazingStoryMode() {
  Get_ScrollRectContentOBJ_LastPos();
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  // LockPenalDisable at the end reads this copy, so it has to be refreshed first.
  HowManyStageISUnlock = game->HowMANyStageIsUnlocked_M;
  // Past the last level every level is open.
  const int lastOpen = std::min(HowManyStageISUnlock, static_cast<int>(story::kLevelCount) - 1);
  // With progress 7, levels 0 to 7 are playable and the rest get the default picture and ignore
  // clicks.
  for (std::size_t j = 0; j < StageObjectButtonReference.size(); ++j) {
    aloft::Button* button = StageObjectButtonReference[j].get();
    if (!button) continue;
    auto* face = button->gameObject().getComponent<aloft::Image>();
    // Level 0 is always playable, even on a save whose progress went below it.
    const bool open = static_cast<int>(j) <= std::max(lastOpen, 0);
    const StoryModeData& stars = startReward[j];
    if (!open) {
      if (face) face->sprite = defaultGraphics;
      button->interactable = false;
      continue;
    }
    // The first star marks a level as cleared and so picks its picture. The range tests let the
    // saved star lists be shorter than the map; a level they do not reach counts as having no
    // star.
    const bool cleared = game->star_1_M.inRange(j) && game->star_1_M[j];
    if (cleared) Show(stars.star_1, true);
    if (face) face->sprite = cleared ? StageClerGraphics : unlocked;
    button->interactable = true;
    if (game->star_2_M.inRange(j) && game->star_2_M[j]) Show(stars.star_2, true);
    if (game->star_3_M.inRange(j) && game->star_3_M[j]) Show(stars.star_3, true);
  }
  LockPenalDisable();
}

// Panel p disappears once progress reaches p * 22: progress 44 hides panels 1 and 2, and panel 5
// goes at 110, after the last level. Nothing here shows a panel again.
void StoryModeAndTournamentController::LockPenalDisable() {
  const int progress = HowManyStageISUnlock;
  for (std::size_t panel = 1; panel < kLockPanels && panel < UnlockNextStage.size(); ++panel)
    if (progress >= static_cast<int>(panel) * story::kLevelsPerPage)
      Show(UnlockNextStage[panel], false);
}

void StoryModeAndTournamentController::ScrollRectContentOBJ_LastPos() {
  if (!ScrollRectContentOBJ) return;
  ScrollRectContentOBJ_lastPOs = ScrollRectContentOBJ->localPosition.x;
  engine().settings().setFloat(kMapPositionKey, ScrollRectContentOBJ_lastPOs);
}

// Puts the map back where ScrollRectContentOBJ_LastPos saved it. Each refusal returns before the
// position is changed for good, so the map stays on the page already shown.
void StoryModeAndTournamentController::Get_ScrollRectContentOBJ_LastPos() {
  if (!ScrollRectContentOBJ) return;
  const aloft::Settings& settings = engine().settings();
  float stored = 0;
  switch (settings.kindOf(kMapPositionKey)) {
    case aloft::Settings::Kind::Float:
      stored = settings.getFloat(kMapPositionKey);
      break;
    case aloft::Settings::Kind::Int:
      stored = static_cast<float>(settings.getInt(kMapPositionKey));
      break;
    default:
      return;  // none, or a text an edited file left
  }
  // 0 means none; a position the map cannot take (an edited or older file) leaves it alone.
  if (stored == 0 || !std::isfinite(stored)) return;
  aloft::ScrollRect* scroll = MapScroll();
  if (scroll) {
    // The map's own range, with a viewport of slack for a position stored mid-pull.
    const float start = scroll->contentPosition().x;
    // The range is measured by moving the map to both ends and reading where the content lands,
    // then putting it back, so that a refusal below leaves no trace.
    scroll->setHorizontalPosition(0);
    const float first = scroll->contentPosition().x;
    scroll->setHorizontalPosition(1);
    const float last = scroll->contentPosition().x;
    scroll->setContentPosition({start, scroll->contentPosition().y});
    const float slack = aloft::LocalRectOf(scroll->gameObject()).size().x;
    // Either end may have the smaller x, hence min and max. With a range of -4000 to 0 and a
    // viewport 1000 wide, -4500 is accepted and pulled to -4000, while -5200 is refused.
    const float lo = std::min(first, last), hi = std::max(first, last);
    if (stored < lo - slack || stored > hi + slack) return;
    stored = std::clamp(stored, lo, hi);
  }
  aloft::Vec3& local = ScrollRectContentOBJ->localPosition;
  local = {stored, local.y, 0};
  ScrollRectContentOBJ_lastPOs = stored;
  // The scroll's own fraction must follow the new position, as the first layout places the content
  // from it.
  if (scroll) scroll->horizontalNormalizedPosition = scroll->normalizedPosition(0);
}

// Sets up what both kinds of level share: the star index, the booster menu and the pending
// rewards. The caller must make sure that GameManager exists and that k lies inside both reward
// tables, because nothing is tested here.
void StoryModeAndTournamentController::PrepareLevel(int k) {
  GameManager& game = *GameManager::instance;
  const auto level = static_cast<std::size_t>(k);
  game.localStarIndex = k;
  // Leaves exactly the chosen level marked and clears the marks of all others.
  for (std::size_t i = 0; i < game.dontRepeatStage_M.size(); ++i)
    game.dontRepeatStage_M[i] = i == level;
  menuhooks::ShowStoryBoosterMenu();
  menuhooks::SetStoryRewardTexts(storyModeRewardCoin[level], storyModeRewarGem[level]);
  game.LocalCoinReward = storyModeRewardCoin[level];
  game.LocalGemReward = storyModeRewarGem[level];
}

void StoryModeAndTournamentController::NewStoryMode(int k) {
  GameManager* game = GameManager::instance.get();
  if (!game || k < 0 || static_cast<std::size_t>(k) >= storyModeRewardCoin.size() ||
      static_cast<std::size_t>(k) >= storyModeRewarGem.size())
    return;
  // Rewards and achievement come before the opponent, so levels above 300 get them too although
  // they return early below.
  PrepareLevel(k);
  const float level = static_cast<float>(k);
  AdvanceAchievement(kStoryLevelAchievement, &level);

  const story::HenchmanRange range = story::HenchmenFor(k);
  if (range.first == 0) return;  // later levels keep the opponent and difficulty they have
  // Levels 0 to 150 and 151 to 300 draw from different ranges, and the pick changes with each
  // click. The index and portrait go to GameManager, while the name only goes to the menu.
  const int henchman = aloft::Random::Range(range.first, range.last);
  const Hinchmen_Scripts record = HenchmanRecord(henchman, roster_);
  game->HinchMenIndex = henchman;
  game->HinchMen_DP = record.Ch_DP;
  menuhooks::SetOpponent(record.Name, record.Ch_DP);
  SetDifficulty(*game, story::Difficulty::Easy);
}

// Sets a level up from the fixed table instead of a random draw. Level 8, for example, gives hero
// 9, easy, in arena 1. An opponent the roster lacks leaves the previous enemy selected.
void StoryModeAndTournamentController::story_mode(int k) {
  GameManager* game = GameManager::instance.get();
  const story::FixedLevel* fixed = story::FixedLevelAt(k);
  if (!game || !fixed) return;
  if (roster_.hero(fixed->opponent)) game->EnemySelectedIndex = fixed->opponent;
  SetDifficulty(*game, fixed->difficulty);
  game->stageSelected_index_M = fixed->arena;
  // Level 0 stops here: it gets its opponent, difficulty and arena, but no booster menu, rewards
  // or achievement step.
  if (k == 0 || static_cast<std::size_t>(k) >= storyModeRewardCoin.size()) return;
  PrepareLevel(k);
  if (const RosterHero* opponent = roster_.hero(fixed->opponent))
    menuhooks::SetOpponent(opponent->name, aloft::Sprite{opponent->portrait});
  const float level = static_cast<float>(k);
  AdvanceAchievement(kStoryLevelAchievement, &level);
}

// --- Tournament -------------------------------------------------------------------------

std::vector<int> StoryModeAndTournamentController::RosterHeroes() const {
  std::vector<int> out;
  for (const auto& h : roster_.heroes) out.push_back(h.index);
  return out;
}

// Falls back to the first roster hero, and to 0, meaning no hero, when the roster is empty.
int StoryModeAndTournamentController::RosterPickOrFirst(int hero) const {
  if (roster_.hero(hero)) return hero;
  return roster_.heroes.empty() ? 0 : roster_.heroes.front().index;
}

void StoryModeAndTournamentController::SetCell(int cell, int hero) {
  aloft::Image* image = At(tournament_image, static_cast<std::size_t>(cell));
  if (!image) return;
  // Hero 0 or an index outside the roster shows the empty picture. Without that picture the cell
  // keeps what it had.
  if (const RosterHero* h = roster_.hero(hero)) {
    image->sprite = aloft::Sprite{h->portrait};
  } else if (aloft::Image* empty = At(tournament_image, kEmptyCellPicture)) {
    image->sprite = empty->sprite;
  }
}

void StoryModeAndTournamentController::SetCellColour(int cell, bool grey) {
  if (aloft::Image* image = At(tournament_image, static_cast<std::size_t>(cell)))
    image->color = grey ? kLoserGrey : kFullColour;
}

void StoryModeAndTournamentController::DrawBoard(const bracket::Bracket& b, int stage, bool lost) {
  // BoardAt works out hero and colour for every cell, and all of them are repainted, so nothing
  // remains from an earlier stage.
  const bracket::Board board = bracket::BoardAt(b, stage, lost);
  for (int cell = 0; cell < bracket::kCellCount; ++cell) {
    SetCell(cell, board.hero[static_cast<std::size_t>(cell)]);
    SetCellColour(cell, board.grey[static_cast<std::size_t>(cell)]);
  }
}

// Starts a new run around the picked hero: draws the bracket, stores it, shows the starting slots
// and sets the first stage. The hero must be picked before the call, otherwise nothing changes.
void StoryModeAndTournamentController::ChoosingThePlayer() {
  GameManager* game = GameManager::instance.get();
  if (!game || !game->ComingFromeTornament) return;
  const int player = game->CharacterSelectedIndexPlayer;
  if (!roster_.hero(player)) return;  // no hero picked: nothing to draw a bracket around
  const bracket::Bracket b =
      bracket::Generate(player, NewrandomNumberForTournament, RosterHeroes(),
                        [](int lo, int hi) { return aloft::Random::Range(lo, hi); });
  bracket::Store(b, engine().settings());
  // Slot 1 is the player and slot 2 the first opponent.
  game->EnemySelectedIndex = b.at(2);
  for (int key : bracket::kSlotKeys) SetCell(bracket::CellOfKey(key), b.at(key));
  // A new run starts unbeaten, whatever the last one ended with.
  game->TournamentsgameLose = false;
  game->TournamentState = bracket::kFirstStage;
  game->savingT(bracket::kFirstStage);
}

// Replaces an unusable stored bracket and restarts the run at the first stage. Callers must read
// TournamentState again afterwards.
bracket::Bracket StoryModeAndTournamentController::FreshBracket(const std::string& problem) {
  GameManager& game = *GameManager::instance;
  aloft::Log::warn("tournament", "the stored bracket cannot be used (" + problem +
                                     "); a new one is drawn from the round of 16");
  const aloft::Settings& settings = engine().settings();
  // The player's slot may still be readable when the rest is not, so it is tried first. A value
  // that is not a whole number counts as 0, which no roster holds, and the current pick or the
  // first hero is used instead.
  int player = settings.kindOf("1") == aloft::Settings::Kind::Int ? settings.getInt("1") : 0;
  if (!roster_.hero(player)) player = RosterPickOrFirst(game.CharacterSelectedIndexPlayer);
  const bracket::Bracket b =
      bracket::Generate(player, NewrandomNumberForTournament, RosterHeroes(),
                        [](int lo, int hi) { return aloft::Random::Range(lo, hi); });
  bracket::Store(b, engine().settings());
  game.TournamentState = bracket::kFirstStage;
  game.savingT(bracket::kFirstStage);
  return b;
}

// Acts on the saved stage: 0 means no run, the ended stage shows the result once, a value outside
// the range resets the run, and the rest prepare the next fight.
void StoryModeAndTournamentController::TournamentInitialization() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  const int stage = game->TournamentState;
  aloft::Settings& settings = engine().settings();
  if (stage == 0) {
    // One key is enough to offer the reward. A missing amount counts as 0 and a negative one is
    // raised to 0.
    if (settings.hasKey(kUnclaimedCoinsKey) || settings.hasKey(kUnclaimedGemsKey)) {
      // The last run's final was won but its reward never claimed: offer it again.
      game->LocalCoinReward = std::max(0, settings.getInt(kUnclaimedCoinsKey, 0));
      game->LocalGemReward = std::max(0, settings.getInt(kUnclaimedGemsKey, 0));
      Show(TournamentWinPanal, true);
      SetText(TournamentRewardCoin, std::to_string(game->LocalCoinReward));
      SetText(TournamentRewardGem, std::to_string(game->LocalGemReward));
    }
    return;
  }
  if (stage < bracket::kFirstStage || stage > bracket::kEndedStage) {
    aloft::Log::warn("tournament", "stage " + std::to_string(stage) +
                                       " is not a stage of a run; the tournament starts over");
    game->TournamentState = 0;
    game->savingT(0);
    menuhooks::ShowTournamentHeroPicker();
    return;
  }
  bracket::StoredBracket stored = bracket::ReadStored(engine().settings(), RosterHeroes());

  if (stage == bracket::kEndedStage) {
    const bool lost = game->TournamentsgameLose;
    if (stored.bracket)
      DrawBoard(*stored.bracket, stage, lost);
    else
      aloft::Log::warn("tournament",
                       "the finished run's bracket cannot be drawn (" + stored.problem + ")");
    if (lost) {
      Show(GameLose_text_image, true);
    } else {
      Show(TournamentWinPanal, true);
      Show(GameWin_text_image, true);
      SetText(TournamentRewardCoin, std::to_string(game->LocalCoinReward));
      SetText(TournamentRewardGem, std::to_string(game->LocalGemReward));
      // Kept until claimed. They are written before the stage is reset below, because the stage 0
      // branch is what finds them on the next visit.
      settings.setInt(kUnclaimedCoinsKey, game->LocalCoinReward);
      settings.setInt(kUnclaimedGemsKey, game->LocalGemReward);
      AdvanceAchievement(kTournamentWinsAchievement);
    }
    // Returning to stage 0 ends the run, so another visit does not show the result or advance the
    // achievement a second time.
    game->TournamentState = 0;
    game->savingT(0);
    return;
  }

  const bracket::Bracket b = stored.bracket ? *stored.bracket : FreshBracket(stored.problem);
  const int round = game->TournamentState;  // 1 again when the bracket had to be drawn anew
  const bracket::Round r = bracket::RoundOf(round);
  if (whichRound) {
    whichRound->text = r.caption;
    whichRound->fontSize = static_cast<float>(r.fontSize);
  }
  // The bracket decides who fights: slot 1 overrides any hero picked since the run began.
  game->CharacterSelectedIndexPlayer = b.at(1);
  game->EnemySelectedIndex = b.at(r.opponentKey);
  if (round == bracket::kFirstStage) Show(GameWin_text_image, false);
  DrawBoard(b, round, false);
}

void StoryModeAndTournamentController::tournametRewardPenalOff() {
  GameManager* game = GameManager::instance.get();
  Show(TournamentWinPanal, false);
  if (!game) return;
  // Order matters: the wallet is raised and saved before the unclaimed amounts are deleted.
  // Deleting them first could lose the reward if the game closed in between.
  game->CoinCount_M = SaturatingAdd(game->CoinCount_M, game->LocalCoinReward);
  game->GemCount_M = SaturatingAdd(game->GemCount_M, game->LocalGemReward);
  menuhooks::RefreshWalletTexts();
  game->LocalSaveData();
  ForgetUnclaimedTournamentReward();
  menuhooks::PlayCoinAndGemBursts();
}

// Called once the reward is in the saved wallet (claimed, or tripled by a video).
void StoryModeAndTournamentController::ForgetUnclaimedTournamentReward() {
  // Both keys must go, since TournamentInitialization offers the reward again while either is
  // left.
  engine().settings().deleteKey(kUnclaimedCoinsKey);
  engine().settings().deleteKey(kUnclaimedGemsKey);
}

void StoryModeAndTournamentController::RestartingTheTournament() {
  GameManager* game = GameManager::instance.get();
  if (!game) return;
  // Outside the tournament mode only the lost flag below is cleared; stage and board stay.
  if (game->ComingFromeTornament) {
    game->TournamentState = 0;
    game->savingT(0);
    // Hero 0 is in no roster, so SetCell gives each cell the empty picture. The champion's cell is
    // emptied separately further down.
    for (int cell = 0; cell < bracket::kChampionCell; ++cell) {
      SetCell(cell, 0);
      SetCellColour(cell, false);
    }
    menuhooks::ShowTournamentHeroPicker();
    Show(GameWin_text_image, false);
    Show(GameLose_text_image, false);
    SetCell(bracket::kChampionCell, 0);
    if (whichRound) {
      const bracket::Round first = bracket::RoundOf(bracket::kFirstStage);
      whichRound->text = first.caption;
      whichRound->fontSize = static_cast<float>(first.fontSize);
    }
  }
  game->TournamentsgameLose = false;
}

// Resets only the stored stage; the value GameManager holds in memory is unchanged.
void StoryModeAndTournamentController::ak() { engine().settings().setInt(kStageKey, 0); }

// Puts hero 1 in the first cell without touching the bracket or the stage.
void StoryModeAndTournamentController::tournament() { SetCell(0, 1); }

ALOFT_REFLECT(StoryModeAndTournamentController) {
  ALOFT_STATIC(Instance);
  ALOFT_MEMBER(ScrollRectContentOBJ);
  ALOFT_MEMBER(WorldTranform);
  ALOFT_MEMBER(StageObjectButtonReference);
  ALOFT_MEMBER(startReward);
  ALOFT_MEMBER(UnlockNextStage);
  ALOFT_MEMBER(storyModeRewardCoin);
  ALOFT_MEMBER(storyModeRewarGem);
  ALOFT_MEMBER(HowManyStageISUnlock);
  ALOFT_MEMBER(StageClerGraphics);
  ALOFT_MEMBER(unlocked);
  ALOFT_MEMBER(defaultGraphics);
  ALOFT_MEMBER(ScrollRectContentOBJ_lastPOs);
  ALOFT_MEMBER(tournament_image);
  ALOFT_MEMBER(whichRound);
  ALOFT_MEMBER(NewrandomNumberForTournament);
  ALOFT_MEMBER(TournamentWinPanal);
  ALOFT_MEMBER(GameWin_text_image);
  ALOFT_MEMBER(GameLose_text_image);
  ALOFT_MEMBER(TournamentRewardCoin);
  ALOFT_MEMBER(TournamentRewardGem);
  ALOFT_MEMBER(InitiazingStoryMode);
  ALOFT_MEMBER(NewStoryMode);
  ALOFT_MEMBER(story_mode);
  ALOFT_MEMBER(ScrollRectContentOBJ_LastPos);
  ALOFT_MEMBER(Get_ScrollRectContentOBJ_LastPos);
  ALOFT_MEMBER(LockPenalDisable);
  ALOFT_MEMBER(ChoosingThePlayer);
  ALOFT_MEMBER(TournamentInitialization);
  ALOFT_MEMBER(tournametRewardPenalOff);
  ALOFT_MEMBER(ForgetUnclaimedTournamentReward);
  ALOFT_MEMBER(RestartingTheTournament);
  ALOFT_MEMBER(ak);
  ALOFT_MEMBER(tournament);
}
