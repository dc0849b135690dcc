#pragma once
// What the training room asks of the practice enemy. Outside a practice fight (no training
// room in the scene) both answers are false and the enemy plays as it always does.

// The enemy fights back at the room's chosen difficulty (its health still refills).
bool PracticeEnemyFightsBack();
// The enemy holds still where it is: no following, no hovering.
bool PracticeEnemyStandsStill();
