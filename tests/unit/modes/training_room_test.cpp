// The training room in a real practice fight: its frame data against what the fight shows
// frame by frame, and the hit-box view leaving the fight exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "apps/sim/ScriptRunner.h"
#include "combat/Enemy_Health_Script.h"
#include "fighter/player/Chakra_load_Script_player.h"
#include "fighter/player/Player_Special_jutsu.h"
#include "fighter/player/attack.h"
#include "fighter/player/playercontroller.h"
#include "match/FightStateHash.h"
#include "modes/TrainingRoom.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Overlay.h"
#include "support/TempDir.h"

namespace {

// ALOFT_SOURCE_DIR has to be a string literal, since it is joined to "/assets" by literal
// concatenation.
constexpr const char* kGameAssets = ALOFT_SOURCE_DIR "/assets";
constexpr double kFrame = 1.0 / 60.0;

// Each test calls Start itself, because the hero differs, then drives the fight one kFrame at a
// time. The player, enemy and room pointers own nothing and are looked up anew by each Start.
class TrainingFight : public ::testing::Test {
 protected:
  // A practice fight with the fighters side by side at melee range, past the opening.
  void Start(int hero, const std::string& mode = "Practice") {
    // Assignment builds the new Engine before it drops an old one, so a test that starts a second
    // fight resets engine first to keep the two from existing together.
    engine = std::make_unique<aloft::Engine>(aloft::EngineConfig{kGameAssets, data.path()});
    std::ostringstream out, err;
    aloft::sim::ScriptRunner runner(*engine, out, err);
    // The mode is pasted into a field name: "Practice" gives
    // GameManager.instance.ComingFromePracticeMode. The positions are set after the fight has
    // loaded and waited, and put the fighters 2 units apart at the same height.
    const std::string script = "load menu\nstep 1\nhero " + std::to_string(hero) +
                               "\nopponent 2\n"
                               "set GameManager.instance.PlayingForfirstTime_M false\n"
                               "set GameManager.instance.ComingFrome" +
                               mode +
                               "Mode true\n"
                               "load fight\nwait 3\n"
                               "set tag:Player/Transform.localPosition.x 0\n"
                               "set tag:Player/Transform.localPosition.y 8\n"
                               "set tag:enemy/Transform.localPosition.x 2\n"
                               "set tag:enemy/Transform.localPosition.y 8\n"
                               "step 2\n";
    ASSERT_EQ(runner.run(script, "setup.scn"), 0) << err.str();
    player = engine->findWithTag("Player");
    enemy = engine->findWithTag("enemy");
    ASSERT_TRUE(player && enemy);
    room = TrainingRoom::instance.get();
  }
  // Runs one frame itself, the one that takes the press, so a caller that records frames must
  // count it as its first. The release is only queued here and waits for the caller's next
  // runFrame.
  void Press(const char* button) {
    aloft::GameObject* b = engine->find(button);
    ASSERT_TRUE(b) << button;
    engine->input().queuePointerDown(*b);
    engine->runFrame(kFrame);
    engine->input().queuePointerUp(*b);
  }
  // Declared before engine so that it is destroyed after it: the Engine is given this directory's
  // path.
  aloft::test::TempDir data;
  std::unique_ptr<aloft::Engine> engine;
  aloft::GameObject* player = nullptr;
  aloft::GameObject* enemy = nullptr;
  TrainingRoom* room = nullptr;
};

// Frame data worked out the long way from a per-frame record of "live" and "free".
struct Observed {
  int startup = -1, active = 0, recovery = 0;
};
// With live true at frames 3 and 4 and free true again from frame 9, first is 3 and last is 4:
// startup 3, active 2, and recovery 9 - 5 = 4.
Observed FromRecord(const std::vector<bool>& live, const std::vector<bool>& free) {
  Observed o;
  int first = -1, last = -1;
  for (int i = 0; i < static_cast<int>(live.size()); ++i)
    if (live[i]) {
      if (first < 0) first = i;
      last = i;
    }
  // With no live frame startup stays -1, which the tests check before they compare anything else.
  if (first < 0) return o;
  o.startup = first;
  // The span runs from the first live frame to the last, gaps included: live at 3, 4 and 7 gives
  // 5.
  o.active = last - first + 1;
  // Free frames before the end of the live span don't count. If the fighter is never free again,
  // the search stops at the end of the record, so recovery is cut to the frames recorded.
  int freeAt = last + 1;
  while (freeAt < static_cast<int>(free.size()) && !free[freeAt]) ++freeAt;
  o.recovery = freeAt - (last + 1);
  return o;
}

TEST_F(TrainingFight, AStrikesFrameDataIsWhatItsHitBoxAndLockOutShowed) {
  Start(1);
  // A failed ASSERT inside Start returns from Start only, so room is checked here before it is
  // used.
  ASSERT_TRUE(room && room->practice);
  auto* hitBox = player->getComponentInChildren<aloft::CircleCollider2D>();
  auto* strike = player->getComponent<attack>();
  auto* walk = player->getComponent<playercontroller>();
  ASSERT_TRUE(hitBox && strike && walk);
  const float healthBefore = enemy->getComponent<Enemy_Health_Script>()->Current_health;

  std::vector<bool> live, free;
  Press("Ismeleeattacking");  // the frame the strike starts
  for (int i = 0; i < 120; ++i) {
    // Press has already run frame 0, so the first pass only records it; running another here would
    // make every startup one too small.
    if (i > 0) engine->runFrame(kFrame);
    live.push_back(hitBox->enabled() && hitBox->isAttached());
    // Free takes all four flags together. Note the senses: IsAttacking must be true and allowA
    // false for the fighter to count as able to act.
    free.push_back(walk->canwalk && walk->IsAttacking && !strike->allowA && strike->OkNowMove);
  }
  const Observed seen = FromRecord(live, free);
  ASSERT_GE(seen.startup, 0) << "the strike's hit box never came on";
  const TrainingMoveData& d = room->frameData().last();
  EXPECT_EQ(d.move, TrainingMove::Strike);
  EXPECT_TRUE(d.finished);
  EXPECT_EQ(d.startup, seen.startup);
  EXPECT_EQ(d.active, seen.active);
  EXPECT_EQ(d.recovery, seen.recovery);
  // The hit landed: its damage is the health the enemy lost.
  const float lost = healthBefore - enemy->getComponent<Enemy_Health_Script>()->Current_health;
  EXPECT_GT(lost, 0);
  EXPECT_EQ(room->frameData().comboHits(), 1);
  EXPECT_FLOAT_EQ(room->frameData().lastHitDamage(), lost);
}

TEST_F(TrainingFight, ATechniquesFrameDataIsWhatItsBeamShowed) {
  Start(3);  // Hestan: the big technique is a beam carried by the fighter
  auto* chakra = player->getComponent<Chakra_load_Script_player>();
  auto* techniques = player->getComponent<Player_Special_jutsu>();
  ASSERT_TRUE(chakra && techniques);
  // Filled to the maximum before the press, so that the technique has all the chakra it can ask
  // for.
  chakra->Chakra = chakra->maxChakra;
  aloft::GameObject* beam = nullptr;
  for (const auto& ch : player->children())
    if (ch->name() == "Beam") beam = ch.get();
  ASSERT_TRUE(beam);
  auto* beamArea = beam->getComponent<aloft::Collider2D>();
  auto* walk = player->getComponent<playercontroller>();
  auto* strike = player->getComponent<attack>();

  std::vector<bool> live, free;
  Press("bigJutsu");
  // Checked after the frame that took the press; JutsuIsOn still being true then means the
  // technique did not start.
  ASSERT_FALSE(techniques->JutsuIsOn) << "the technique was refused";
  for (int i = 0; i < 400; ++i) {
    if (i > 0) engine->runFrame(kFrame);
    // A beam without a collider is never live, so the startup check below fails instead of a null
    // pointer being used.
    live.push_back(beam->isShown() && beamArea && beamArea->isAttached());
    free.push_back(walk->canwalk && walk->IsAttacking && !strike->allowA && strike->OkNowMove);
  }
  const Observed seen = FromRecord(live, free);
  ASSERT_GE(seen.startup, 0) << "the beam never showed";
  const TrainingMoveData& d = room->frameData().last();
  EXPECT_EQ(d.move, TrainingMove::Technique);
  EXPECT_EQ(d.startup, seen.startup);
  EXPECT_EQ(d.active, seen.active);
  EXPECT_EQ(d.recovery, seen.recovery);
}

TEST_F(TrainingFight, TheHitBoxViewLeavesTheFightAsItWas) {
  std::vector<std::uint64_t> runs[2];
  for (int overlay = 0; overlay < 2; ++overlay) {
    Start(1);
    if (overlay) room->ToggleOverlay();
    ASSERT_EQ(room->overlayOn, overlay == 1);
    for (int i = 0; i < 240; ++i) {
      // 12 presses fall in the 240 passes. Each adds a frame of its own that is not hashed, the
      // same in both runs, so the hashes still line up index by index.
      if (i % 20 == 0) Press("Ismeleeattacking");
      engine->runFrame(kFrame);
      runs[overlay].push_back(aloft::FightStateHash(*engine));
    }
    // The input display saw the presses the frames took.
    const auto& inputs = room->inputLog().entries();
    ASSERT_FALSE(inputs.empty());
    // The buttons are tested as a bit mask, so an entry with other buttons held as well still
    // counts.
    EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(),
                            [](const TrainingInput& in) { return in.buttons & kTrainStrike; }));
    auto* drawn = engine->system<aloft::Overlay>();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->empty(), overlay == 0);
    // The fight must be gone before the next pass calls Start, so that the second run begins from
    // a new Engine like the first.
    engine.reset();
  }
  // One hash per frame is kept rather than a final one, so a difference that later evens out is
  // caught too.
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
