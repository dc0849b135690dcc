#pragma once
// The story map and the tournament bracket of the menu scene. The map: five scrolling pages of
// 22 level buttons, opened in order by story progress, each showing the stars won on it; a
// level's button prepares its fight and opens the booster menu. The bracket: sixteen heroes
// drawn once per hero pick and kept in the stored settings, drawn round by round as the player
// wins the four fights of a run. Coming back from a story or tournament fight reopens its page.

#include <string>
#include <vector>

#include "menu/Roster.h"
#include "modes/StoryModeData.h"
#include "modes/TournamentBracket.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/render/Assets.h"
#include "platform/ui/Widgets.h"

namespace aloft {
class ScrollRect;
}

class StoryModeAndTournamentController : public aloft::Component {
 public:
  static aloft::Ref<StoryModeAndTournamentController> Instance;

  // --- Story map (scene data unless said otherwise) ---
  aloft::Ref<aloft::Transform> ScrollRectContentOBJ;        // its children are the map pages
  std::vector<aloft::Ref<aloft::Transform>> WorldTranform;  // filled at start
  std::vector<aloft::Ref<aloft::Button>> StageObjectButtonReference;  // filled at start
  std::vector<StoryModeData> startReward;                             // filled at start
  std::vector<aloft::Ref<aloft::GameObject>> UnlockNextStage;  // 1-4 found at start; 5 scene data
  std::vector<int> storyModeRewardCoin;
  std::vector<int> storyModeRewarGem;
  int HowManyStageISUnlock = 0;
  aloft::Sprite StageClerGraphics;
  aloft::Sprite unlocked;
  aloft::Sprite defaultGraphics;
  float ScrollRectContentOBJ_lastPOs = 0;

  // --- Tournament ---
  std::vector<aloft::Ref<aloft::Image>> tournament_image;  // cells 0-30, 31: the empty cell
  aloft::Ref<aloft::Text> whichRound;
  std::vector<int> NewrandomNumberForTournament;  // the pool; its length is scene data
  aloft::Ref<aloft::GameObject> TournamentWinPanal;
  aloft::Ref<aloft::GameObject> GameWin_text_image;
  aloft::Ref<aloft::GameObject> GameLose_text_image;
  aloft::Ref<aloft::Text> TournamentRewardCoin;
  aloft::Ref<aloft::Text> TournamentRewardGem;

  // Story.
  void InitiazingStoryMode();
  void NewStoryMode(int StageIndex);
  void story_mode(int StageIndex);
  void ScrollRectContentOBJ_LastPos();
  void Get_ScrollRectContentOBJ_LastPos();
  void LockPenalDisable();

  // Tournament.
  void ChoosingThePlayer();
  void TournamentInitialization();
  void tournametRewardPenalOff();
  void ForgetUnclaimedTournamentReward();
  void RestartingTheTournament();
  void ak();
  void tournament();

  void start() override;

 private:
  aloft::Routine ReturnToModePage(float seconds);
  void BuildMap();
  aloft::ScrollRect* MapScroll() const;
  // Puts the map on the page of the newest open level (a first visit, or no usable position).
  void ShowNewestLevel();
  void PrepareLevel(int level);
  void SetCell(int cell, int hero);
  void SetCellColour(int cell, bool grey);
  void DrawBoard(const bracket::Bracket& b, int stage, bool lost);
  // A stored bracket that cannot be drawn: a new one around the player's hero, from round 1.
  bracket::Bracket FreshBracket(const std::string& problem);
  std::vector<int> RosterHeroes() const;
  int RosterPickOrFirst(int hero) const;

  Roster roster_;  // read at start
};
