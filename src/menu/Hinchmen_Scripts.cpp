/*
 * Registers the henchman record's fields with the record registrar, each under its own member
 * name.
 */
#include "menu/Hinchmen_Scripts.h"

void Hinchmen_Scripts::describeRecord(aloft::RecordRegistrar<Hinchmen_Scripts>& r) {
  using R = Hinchmen_Scripts;
  r.add("Name", &R::Name);
  r.add("Ch_DP", &R::Ch_DP);
  r.add("easy", &R::easy);
  r.add("normal", &R::normal);
  r.add("hard", &R::hard);
  r.add("imposible", &R::imposible);
}
