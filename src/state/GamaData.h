#pragma once
// The save record: written whole to the save file, read back whole at start-up.
// Member order and types are the file's layout; keep them as they are.

#include <cstdint>

#include "platform/core/Array.h"

namespace aloft {

struct GamaData {
  std::int32_t CoinsCount = 0;
  std::int32_t GemCount = 0;
  std::int32_t HowManyStageIsUnlocked = 0;
  Array<bool> UnLockHeros;
  std::int32_t UnlockIndex = 0;
  Array<bool> UnlockStage;
  Array<bool> star_1_S;
  Array<bool> star_2_S;
  Array<bool> star_3_S;
  bool PlayingFisrtTime = false;
  bool IsPlaying1stTimeFuturePenal = false;
};

}  // namespace aloft
