/*
 * Registers a story level's stage name and three star objects under their member names.
 */
#include "modes/StoryModeData.h"

void StoryModeData::describeRecord(aloft::RecordRegistrar<StoryModeData>& r) {
  using R = StoryModeData;
  r.add("stageName", &R::stageName);
  r.add("star_1", &R::star_1);
  r.add("star_2", &R::star_2);
  r.add("star_3", &R::star_3);
}
