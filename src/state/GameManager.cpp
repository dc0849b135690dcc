#include "state/GameManager.h"

#include "platform/core/Registrar.h"

aloft::Ref<GameManager> GameManager::instance;

namespace {

// At least two digits, the sign in front of them ("05", "-05", "123").
std::string TwoDigits(std::int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

}  // namespace

void GameManager::MakeSingleton() {}
void GameManager::initialisationOfGameData() {}
void GameManager::LocalLoadData() {}
void GameManager::LocalSaveData() {}
void GameManager::savingT(int value) {}
void GameManager::Button_id_giver(const std::string& id) {}

std::string GameManager::GetFormattedTime(std::int64_t ticks) {
  constexpr std::int64_t kTicksPerSecond = 10'000'000;
  const std::int64_t seconds = ticks / kTicksPerSecond;  // truncates toward zero
  return TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
         TwoDigits(seconds % 60);
}

aloft::Routine GameManager::FirstTimeOrNot(float timer) { co_return; }

ALOFT_REFLECT(GameManager) {
  r.order(-200);
  ALOFT_STATIC(instance);
  ALOFT_MEMBER(GameSaveFile_Name);
  ALOFT_MEMBER(ComingFromVSMove);
  ALOFT_MEMBER(ComingFromeStoryMode);
  ALOFT_MEMBER(ComingFromeTornament);
  ALOFT_MEMBER(ComingFromePracticeMode);
  ALOFT_MEMBER(CoinCount_M);
  ALOFT_MEMBER(GemCount_M);
  ALOFT_MEMBER(UnLockHeros_M);
  ALOFT_MEMBER(UnlockStage_M);
  ALOFT_MEMBER(stageSelected_index_M);
  ALOFT_MEMBER(CharacterSelectedIndexPlayer);
  ALOFT_MEMBER(EnemySelectedIndex);
  ALOFT_MEMBER(star_1_M);
  ALOFT_MEMBER(star_2_M);
  ALOFT_MEMBER(star_3_M);
  ALOFT_MEMBER(dontRepeatStage_M);
  ALOFT_MEMBER(Easy);
  ALOFT_MEMBER(Normal);
  ALOFT_MEMBER(Hell);
  ALOFT_MEMBER(Impossible);
  ALOFT_MEMBER(attackBooster);
  ALOFT_MEMBER(HealthBooster);
  ALOFT_MEMBER(fullChakra);
  ALOFT_MEMBER(PlayerDisplayName);
  ALOFT_MEMBER(EnemyDisPlayName);
  ALOFT_MEMBER(HowMANyStageIsUnlocked_M);
  ALOFT_MEMBER(localStarIndex);
  ALOFT_MEMBER(TournamentState);
  ALOFT_MEMBER(TournamentsgameLose);
  ALOFT_MEMBER(LocalCoinReward);
  ALOFT_MEMBER(LocalGemReward);
  ALOFT_MEMBER(Button_ID);
  ALOFT_MEMBER(Temp_Button_id);
  ALOFT_MEMBER(PlayingForfirstTime_M);
  ALOFT_MEMBER(IsPlaying1stTimeFuturePenal_M);
  ALOFT_MEMBER(TempCharacterIndex);
  ALOFT_MEMBER(HinchMenIndex);
  ALOFT_MEMBER(HinchMen_DP);
  ALOFT_MEMBER(CoinOrGems);
  ALOFT_MEMBER(MakeSingleton);
  ALOFT_MEMBER(initialisationOfGameData);
  ALOFT_MEMBER(LocalLoadData);
  ALOFT_MEMBER(LocalSaveData);
  ALOFT_MEMBER(savingT);
  ALOFT_MEMBER(Button_id_giver);
  ALOFT_MEMBER(GetFormattedTime);
}
