#pragma once
// Technique damage by the chosen difficulty. The difficulty flags are examined in the order
// Easy, Normal, Hell, Impossible and a later set one overrides an earlier one; with none set the
// value passed as `otherwise` stands.

struct DamageByDifficulty {
  float Easy, Normal, Hell, Impossible;
};

float DamageForDifficulty(const DamageByDifficulty& table, float otherwise);
