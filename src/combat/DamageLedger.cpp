/*
 * Adds damage to a per-thread tally, in the slot of the thread's current source. The record
 * functions read that source when called, so a scope must still be alive while its damage is
 * dealt; outside any scope, damage counts as Other.
 */
#include "combat/DamageLedger.h"

namespace aloft {

namespace {

thread_local DamageTally t_tally;
thread_local DamageSource t_source = DamageSource::Other;

// The enum's order is the array index, so a new source also needs a larger kDamageSourceCount.
int Slot(DamageSource source) { return static_cast<int>(source); }

}  // namespace

const char* DamageSourceName(DamageSource source) {
  switch (source) {
    case DamageSource::Strike:
      return "strikes";
    case DamageSource::Star:
      return "stars";
    case DamageSource::Technique:
      return "techniques";
    case DamageSource::Beam:
      return "beams";
    case DamageSource::Other:
      break;
  }
  return "other";
}

DamageTally& CurrentDamageTally() { return t_tally; }

DamageSourceScope::DamageSourceScope(DamageSource source) : previous_(t_source) {
  t_source = source;
}
// A Beam scope inside a Technique scope hands back Technique here.
DamageSourceScope::~DamageSourceScope() { t_source = previous_; }

void RecordDamageToPlayer(float amount) { t_tally.toPlayer[Slot(t_source)] += amount; }
void RecordDamageToEnemy(float amount) { t_tally.toEnemy[Slot(t_source)] += amount; }

}  // namespace aloft
