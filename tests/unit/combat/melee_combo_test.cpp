// The player's melee combos: five strikes per combo window, the lock-out and movement stop,
// the forward step, the strike sounds and the dolly camera switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "unit/combat/CombatFixture.h"

using namespace combattest;
using aloft::GameObject;

namespace {

int Move(const attack& a) { return static_cast<int>(a.attackmove); }

class MeleeComboTest : public CombatFixture {
 protected:
  // The enemy hovers above, within 4 units: strikes neither reach it nor step towards it.
  void SetUp() override { spawn({0, 0}, {0, 3}, {"attack"}); }
  attack& melee() { return onPlayer<attack>(); }
  playercontroller& movement() { return onPlayer<playercontroller>(); }
  // Presses the melee button `count` times, `gapFrames` frames apart, noting the strike counter
  // and the animator state the frame after each press.
  void press(int count, int gapFrames, std::vector<int>* moves,
             std::vector<std::string>* states = nullptr) {
    for (int i = 0; i < count; ++i) {
      melee().attack_combo();
      frames(1);
      if (moves) moves->push_back(Move(melee()));
      if (states) states->push_back(playerAnim().currentState());
      frames(gapFrames - 1);
    }
  }
};

TEST_F(MeleeComboTest, StartsIdleWithItsConstants) {
  EXPECT_EQ(Move(melee()), 0);
  EXPECT_TRUE(melee().canDoUltimateJutsu);
  EXPECT_FLOAT_EQ(melee().maxtimeforAnimation, 0.27f);
  EXPECT_FLOAT_EQ(melee().DefaultTimerForstopMovement, 0.9f);
  EXPECT_FLOAT_EQ(melee().move, 80);
  EXPECT_EQ(melee().AttackcomboMoveMinDistance, 4);
  EXPECT_FLOAT_EQ(melee().current_combo_timer, melee().default_combo_timer);
  EXPECT_EQ(melee().target.get(), &playerHitBox());
  EXPECT_FALSE(engine.findWithTag("PlayerDolyCamera"));  // found and hidden on waking
}

TEST_F(MeleeComboTest, SixPressesInOneWindowPlayFiveStrikesAndNothingForTheSixth) {
  melee().default_combo_timer = melee().current_combo_timer = 3;
  std::vector<int> moves;
  std::vector<std::string> states;
  press(5, 18, &moves, &states);  // 0.3 s apart
  EXPECT_EQ(moves, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(states,
            (std::vector<std::string>{"attack_1", "attack_2", "attack_3", "attack_4", "attack_5"}));
  melee().attack_combo();
  frames(1);
  EXPECT_EQ(Move(melee()), 6);
  EXPECT_TRUE(melee().allowA);  // the lock-out repeats...
  EXPECT_EQ(playerAnim().currentState(), "attack_5");
  EXPECT_GT(playerAnim().stateTime(), 0.3f);  // ...but the fifth strike was not restarted
  // Only once the window has run out (3 s after the first press) does strike 1 come again.
  frames(60);
  EXPECT_EQ(Move(melee()), 6);
  frames(30);
  EXPECT_EQ(Move(melee()), 0);
  moves.clear();
  press(1, 18, &moves, &states);
  EXPECT_EQ(moves, std::vector<int>{1});
  EXPECT_EQ(states.back(), "attack_1");
}

TEST_F(MeleeComboTest, TheWindowRunsFromTheFirstPressAndLaterPressesDoNotExtendIt) {
  melee().default_combo_timer = melee().current_combo_timer = 1.0f;
  std::vector<int> moves;
  press(5, 18, &moves);  // presses at 0, 0.3, 0.6, 0.9 and 1.2 s: the window ends at 1.0 s
  EXPECT_EQ(moves, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(MeleeComboTest, AWindowShorterThanThePressRhythmMakesEveryPressStrikeOne) {
  melee().default_combo_timer = melee().current_combo_timer = 0.25f;
  std::vector<int> moves;
  std::vector<std::string> states;
  press(4, 18, &moves, &states);
  EXPECT_EQ(moves, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(states, (std::vector<std::string>(4, "attack_1")));
}

TEST_F(MeleeComboTest, APressWithTheActionGateClosedDoesNothing) {
  movement().IsAttacking = false;
  melee().attack_combo();
  frames(1);
  EXPECT_FALSE(melee().activate_timer_to_reset);
  EXPECT_FALSE(melee().allowA);
  EXPECT_EQ(Move(melee()), 0);
  EXPECT_NE(playerAnim().currentState(), "attack_1");
}

TEST_F(MeleeComboTest, AStrikeLocksTheButtonForAMomentAndHoldsTheFighterLonger) {
  melee().default_combo_timer = melee().current_combo_timer = 3;
  movement().canwalk = true;
  melee().attack_combo();
  EXPECT_TRUE(melee().allowA);
  EXPECT_FALSE(movement().canwalk);
  // 0.1 s after the press the lock-out still runs: a press does not advance the chain.
  frames(6);
  melee().attack_combo();
  EXPECT_EQ(Move(melee()), 1);
  // 0.3 s after: the lock-out is over, the movement stop (0.9 s) is not.
  frames(12);
  EXPECT_FALSE(melee().allowA);
  EXPECT_FALSE(movement().canwalk);
  frames(36);
  EXPECT_FALSE(movement().canwalk);
  // 0.95 s after: free to move.
  frames(3);
  EXPECT_TRUE(movement().canwalk);
  EXPECT_TRUE(melee().OkNowMove);
}

TEST_F(MeleeComboTest, TheWindowsEndReopensBothGates) {
  melee().default_combo_timer = melee().current_combo_timer = 0.5f;
  melee().attack_combo();
  frames(20);
  movement().IsAttacking = false;  // as a technique might leave it
  frames(12);
  EXPECT_FALSE(melee().activate_timer_to_reset);
  EXPECT_TRUE(movement().IsAttacking);
  EXPECT_FLOAT_EQ(melee().current_combo_timer, 0.5f);
}

TEST_F(MeleeComboTest, TheForwardStepOnlyClosesInFromBeyondFourUnits) {
  struct Case {
    float enemyX;
    float stepped;
  };
  const float oneFrame = 80.0f / 60.0f;
  const Case cases[] = {{10, oneFrame}, {4.5f, oneFrame}, {4, 0}, {3, 0}, {1.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemyX);
    player().transform().setPosition({0, 0, 0});
    enemy().transform().setPosition({c.enemyX, 0, 0});
    melee().mv();
    EXPECT_NEAR(player().transform().position().x, c.stepped, 1e-4f);
    EXPECT_EQ(melee().movePlayerWhileAttack, c.stepped > 0);
  }
}

TEST_F(MeleeComboTest, StrikeEventsPlayTheirSounds) {
  struct Case {
    void (attack::*event)();
    const char* sound;
  };
  const Case cases[] = {{&attack::hit1, "hit"},
                        {&attack::hit2, "punch 2"},
                        {&attack::hit3, "punch 3"},
                        {&attack::knockdownPlayer, "hurt big"},
                        {&attack::shuriken_Shoot, "shuriken shoot"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    const int before = plays(c.sound);
    (melee().*c.event)();
    EXPECT_EQ(plays(c.sound), before + 1);
  }
  // The first strike's clip calls its sound by itself.
  melee().attack_combo();
  frames(12);
  EXPECT_EQ(plays("hit"), 2);
}

TEST_F(MeleeComboTest, TheDollyCameraSwitchNeedsTheTechniqueGate) {
  GameObject& main = *melee().MainCamera;
  GameObject& dolly = *melee().DolyCamera_01;
  auto& ai = onEnemy<universal_anemy_attck>();
  melee().canDoUltimateJutsu = false;
  melee().DolyCameraOn();
  frames(3);
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FALSE(dolly.activeSelf());
  EXPECT_FALSE(melee().DolyCameraStatus);
  EXPECT_TRUE(ai.EnemyCanDoJutsu);

  melee().canDoUltimateJutsu = true;
  melee().DolyCameraOn();
  EXPECT_FALSE(main.activeSelf());
  EXPECT_TRUE(melee().DolyCameraStatus);
  EXPECT_FALSE(ai.EnemyCanDoJutsu);
  frames(2);  // 0.02 s later the dolly camera shows
  EXPECT_TRUE(dolly.activeSelf());
  // It returns by itself once the countdown (2 s in the template) has run.
  frames(115);
  EXPECT_TRUE(dolly.activeSelf());
  frames(10);
  EXPECT_FALSE(dolly.activeSelf());
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FALSE(melee().DolyCameraStatus);
  EXPECT_TRUE(ai.EnemyCanDoJutsu);
}

TEST_F(MeleeComboTest, AnOffRightAfterAnOnNeverLeavesBothCamerasShown) {
  melee().DolyCameraOn();
  melee().DolyCameraOff();
  frames(4);
  EXPECT_TRUE(melee().MainCamera->activeSelf());
  EXPECT_FALSE(melee().DolyCamera_01->activeSelf());
}

TEST_F(MeleeComboTest, ACameraCountdownOfZeroSwitchesBackEveryFrame) {
  melee().startCountDownForCameraReset = 0;
  melee().DefaultValueForstartCountDownForCameraReset = 0;
  auto& ai = onEnemy<universal_anemy_attck>();
  for (int i = 0; i < 3; ++i) {
    ai.EnemyCanDoJutsu = false;
    melee().DolyCameraStatus = true;
    frames(1);
    EXPECT_TRUE(ai.EnemyCanDoJutsu);
    EXPECT_FALSE(melee().DolyCameraStatus);
  }
}

}  // namespace
