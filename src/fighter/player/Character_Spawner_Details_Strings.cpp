/*
 * Registers the five text fields of a spawner record, each under the same name as its member.
 */
#include "fighter/player/Character_Spawner_Details_Strings.h"

void Character_Spawner_Details_Strings::describeRecord(
    aloft::RecordRegistrar<Character_Spawner_Details_Strings>& r) {
  using R = Character_Spawner_Details_Strings;
  r.add("name", &R::name);
  r.add("Player_Address", &R::Player_Address);
  r.add("number", &R::number);
  r.add("enemyName", &R::enemyName);
  r.add("Enemy_Address", &R::Enemy_Address);
}
