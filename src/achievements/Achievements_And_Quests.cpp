/*
 * Pairs each field of the record with the name the platform knows it by, odd spellings included. A
 * field added to the struct stays unknown to the registrar until it gets a line here.
 */
#include "achievements/Achievements_And_Quests.h"

void Achievements_And_Quests::describeRecord(aloft::RecordRegistrar<Achievements_And_Quests>& r) {
  using R = Achievements_And_Quests;
  r.add("ID", &R::ID);
  r.add("TitleOne", &R::TitleOne);
  r.add("TitleTwo", &R::TitleTwo);
  r.add("TitleThree", &R::TitleThree);
  r.add("Goal_One", &R::Goal_One);
  r.add("Goal_two", &R::Goal_two);
  r.add("Fina_Goal", &R::Fina_Goal);
  r.add("CurruntProgress", &R::CurruntProgress);
  r.add("curruntGaolOne", &R::curruntGaolOne);
  r.add("curruntGaolTwo", &R::curruntGaolTwo);
  r.add("curruntGaolFinal", &R::curruntGaolFinal);
  r.add("goalOne_Reward", &R::goalOne_Reward);
  r.add("goalTwo_Reward", &R::goalTwo_Reward);
  r.add("Finalgoal_Reward", &R::Finalgoal_Reward);
  r.add("RewardImage", &R::RewardImage);
  r.add("RewardType", &R::RewardType);
}
