#pragma once
// One spawner record: the resource paths of a hero's player and enemy templates. The spawner
// uses only the two addresses; the other texts describe the entry.

#include <string>

#include "platform/core/FieldTraits.h"

struct Character_Spawner_Details_Strings {
  std::string name;
  std::string Player_Address;
  std::string number;
  std::string enemyName;
  std::string Enemy_Address;

  static void describeRecord(aloft::RecordRegistrar<Character_Spawner_Details_Strings>& r);
};
