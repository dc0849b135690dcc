// The technique and look components on their own: a henchman's skin and health pool by number
// and progress (set up after the enemy health's own start), the spiral-star re-freeze, and
// every operation of the technique components on a fighter lacking everything they look for.
#include <gtest/gtest.h>

#include <string>

#include "combat/Enemy_Health_Script.h"
#include "fighter/player/Instent_tranmission.h"
#include "fighter/player/PlayerTranformation.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/projectiles/NewFXSampleScript.h"
#include "fighter/projectiles/fire_flame_tesing.h"
#include "fighter/projectiles/firevortelshuriken.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/skeleton/Skeleton.h"
#include "presentation/Player_Speedline_BG.h"
#include "presentation/Skeleton_Animation_Utilities.h"
#include "presentation/SpeedLine_BG.h"
#include "presentation/constran.h"
#include "state/GameManager.h"
#include "support/AssetsFixture.h"
#include "support/OperationArguments.h"

using namespace aloft;

namespace {

// The game state is a disabled component on an object the engine owns, and the static instance
// points straight at it. fx is declared before engine because the engine is built from its paths,
// and members are destroyed in reverse order, so the folders outlast the engine.
class TechniqueParts : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& state = engine.createObject("Game state").addComponent<GameManager>();
    state.setEnabled(false);  // only its fields are needed
    GameManager::instance = &state;
  }
  // Runs before the fixture's members are destroyed, so the static pointer is cleared while the
  // object it points to still exists and never dangles into the next test.
  void TearDown() override { GameManager::instance = nullptr; }
  GameManager& game() { return *GameManager::instance; }

  test::AssetsFixture fx;
  Engine engine{EngineConfig{fx.assets(), fx.data()}};
};

TEST(HenchmanSkins, TheSkinIsTheNumbersPlaceInItsBlock) {
  struct Case {
    int henchman, slot;
    bool known;
  };
  // Slots count from 1 within a block. Number 104 ends the eighth block of 13, so its slot is 104
  // - 91 = 13, while 105 opens a block of 6 at slot 1. In the same way 128 is the sixth of 123 to
  // 128. Number 0 gives slot 0 yet counts as known, unlike -1 and 161, so the flag is needed to
  // tell them apart.
  const Case cases[] = {{0, 0, true},   {13, 13, true},  {14, 1, true},   {26, 13, true},
                        {27, 1, true},  {104, 13, true}, {105, 1, true},  {110, 6, true},
                        {111, 1, true}, {128, 6, true},  {129, 1, true},  {132, 4, true},
                        {144, 4, true}, {145, 1, true},  {160, 16, true}, {161, 0, false},
                        {-1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.henchman);
    bool known = false;
    EXPECT_EQ(Skeleton_Animation_Utilities::HenchmanSkinSlot(c.henchman, known), c.slot);
    EXPECT_EQ(known, c.known);
  }
}

TEST_F(TechniqueParts, AHenchmanWearsItsSkinAndKeepsThePoolOfTheProgressAfterItsHealthStarts) {
  struct Case {
    int henchman, progress;
    const char* skin;
    float maximum;
  };
  // The progress values sit on both sides of each step: 150 gives a maximum of 30, 151 and 500
  // give 60, and 501 gives 90. Henchman 170 lies past the last block, which ends at 160, so its
  // figure keeps the default skin.
  const Case cases[] = {{13, 150, "hair_13", 30},
                        {14, 151, "hair_1", 60},
                        {104, 500, "hair_13", 60},
                        {160, 501, "hair_16", 90},
                        {170, 0, "default", 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.henchman);
    game().HinchMenIndex = c.henchman;
    game().HowMANyStageIsUnlocked_M = c.progress;
    GameObject& foe = engine.createObject("Foe");
    // The skeleton helper is added first: its set-up must still come after the health's.
    auto& looks = foe.addComponent<Skeleton_Animation_Utilities>();
    looks.isHinchman = true;
    auto& figure = foe.addComponent<SkeletonAnimation>();
    auto& health = foe.addComponent<Enemy_Health_Script>();
    // The 100 differs from every expected maximum, so a pool left untouched, or reset by the
    // health's own start, fails the check.
    health.Max_health = 100;
    engine.runFrames(1);
    EXPECT_EQ(figure.skin, c.skin);
    EXPECT_FLOAT_EQ(health.Current_health, 30);
    EXPECT_FLOAT_EQ(health.Max_health, c.maximum);
    // The extra frame lets the removal finish before the next case creates another Foe.
    engine.destroy(foe);
    engine.runFrames(1);
  }
}

TEST_F(TechniqueParts, ASecondSpiralStarHitWhileWaitingDoesNotRestartTheWait) {
  GameObject& block = engine.createObject("Block");
  auto& body = block.addComponent<Rigidbody2D>();
  auto& wait = block.addComponent<constran>();
  // The wait is 0.5 s, or four frames of 0.125 s, a step that binary floating point adds without
  // rounding. The second hit comes after two frames. If it restarted the wait, the body would
  // freeze at 0.25 + 0.5 = 0.75 s and not at the fourth frame, where constraints must turn from 0
  // to 7.
  wait.k = 0.5f;
  wait.d = 0.5f;
  GameObject star("star");
  star.setTag("R");
  GameObject other("other");
  engine.runFrames(1, 0.125);
  wait.onTriggerEnter(other);
  EXPECT_FALSE(wait.hitwithr);
  wait.onTriggerEnter(star);
  engine.runFrames(2, 0.125);
  wait.onTriggerEnter(star);
  engine.runFrames(1, 0.125);
  EXPECT_EQ(body.constraints, 0);
  engine.runFrames(1, 0.125);
  EXPECT_EQ(body.constraints, 7);
  EXPECT_FALSE(wait.hitwithr);
  EXPECT_FLOAT_EQ(wait.k, 0.5f);
}

TEST_F(TechniqueParts, WithoutEnemyChakraBodyOrTargetsEveryOperationDoesNothingHarmful) {
  GameObject& lonely = engine.createObject("lonely");
  lonely.addComponent<Player_Special_jutsu>();
  lonely.addComponent<PlayerTranformation>();
  lonely.addComponent<Instent_tranmission>();
  lonely.addComponent<firevortelshuriken>();
  lonely.addComponent<NewFXSampleScript>();
  lonely.addComponent<fire_flame_tesing>();
  lonely.addComponent<Player_Speedline_BG>();
  lonely.addComponent<SpeedLine_BG>();
  lonely.addComponent<Skeleton_Animation_Utilities>();
  lonely.addComponent<constran>();
  // The components get their first frames before any operation is invoked, so the calls meet them
  // already started.
  engine.runFrames(2);
  for (const auto& c : lonely.components())
    for (const OperationInfo& op : c->typeInfo().operations) {
      SCOPED_TRACE(c->typeInfo().name + "." + op.name);
      if (op.name == "DestroySelf") continue;  // removes the object under test
      // These two warn about their missing templates, as they should; not what is tested here.
      if (op.name == "InstantialtingBG" || op.name == "LoadChargeFx") continue;
      // The operations come from each component's type information, so one added later is covered
      // without a change here. The argument is built to suit the type the operation declares.
      op.invoke(*c, test::ArgumentFor(op.arg));
    }
  // Gives delayed work started by the operations time to run as well, since it could fail or
  // remove the object long after the call returned.
  engine.runFrames(300);
  EXPECT_FALSE(lonely.isMarkedForDestroy());
  // The time scale is static and outlives this engine, so a value left by one of the operations
  // would slow or stop later tests.
  Time::setTimeScale(1);
}

}  // namespace
