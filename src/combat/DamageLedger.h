#pragma once
// Which kind of attack each point of damage came from, for the headless fight's result. A hit
// marks its kind with a DamageSourceScope around DealDamage; the health scripts add what they
// took to the running fight's tally. One tally per thread: a fight runs on one thread.

#include <array>

namespace aloft {

enum class DamageSource { Strike, Star, Technique, Beam, Other };
constexpr int kDamageSourceCount = 5;
const char* DamageSourceName(DamageSource source);  // "strikes", "stars", ...

struct DamageTally {
  std::array<double, kDamageSourceCount> toPlayer{};
  std::array<double, kDamageSourceCount> toEnemy{};
};

// The tally of the fight running on this thread; the headless runner clears it at the start.
DamageTally& CurrentDamageTally();

// Damage dealt while a scope lives counts as its kind (nested scopes: the innermost).
class DamageSourceScope {
 public:
  explicit DamageSourceScope(DamageSource source);
  ~DamageSourceScope();
  DamageSourceScope(const DamageSourceScope&) = delete;
  DamageSourceScope& operator=(const DamageSourceScope&) = delete;

 private:
  DamageSource previous_;
};

// `health.DealDamage(amount)`, counted as `source`.
template <class Health>
void DealDamageAs(DamageSource source, Health& health, float amount) {
  const DamageSourceScope scope(source);
  health.DealDamage(amount);
}

// Called by the health scripts with the damage they took.
void RecordDamageToPlayer(float amount);
void RecordDamageToEnemy(float amount);

}  // namespace aloft
