// The main fight camera's framing and shakes, the shake requester and the dolly cameras.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "presentation/Doly_Enemy_Camera.h"
#include "presentation/Doly_Player_camera.h"
#include "presentation/cameraCS.h"
#include "support/AssetsFixture.h"

using namespace aloft;

namespace {

// Plays camera shakes in fixed steps and reads the gains they leave on the camera. A shake is
// asked for by raising a flag on cameraCS; during the following frames that component writes
// amplitude and frequency to the VirtualCamera beside it, then zeroes them and lowers the flag
// when the time is up. Soft and hard punches count on one shared timer, while a blast takes its
// length from TimerForBlast. The fighters are created and tagged before the first frame, so the
// cameras can find them when they start.
constexpr double kStep = 1.0 / 32.0;  // exact in binary: 0.1 s lies between frames 3 and 4

class CameraShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = &engine.createObject("hero");
    player->setTag("Player");
    enemy = &engine.createObject("rival");
    enemy->setTag("enemy");
    GameObject& cam = engine.createObject("MainCamera01");
    cam.setTag("MainCamera01");
    rig = &cam.addComponent<VirtualCamera>();
    cs = &cam.addComponent<cameraCS>();
    engine.runFrame(kStep);  // starts everything
  }
  float amplitude() const { return rig->amplitudeGain; }
  float frequency() const { return rig->frequencyGain; }

  test::AssetsFixture fx;
  Engine engine{{fx.assets(), fx.data()}};
  // Borrowed pointers to objects that live in the engine, filled in by SetUp before each test body
  // runs.
  GameObject* player = nullptr;
  GameObject* enemy = nullptr;
  VirtualCamera* rig = nullptr;
  cameraCS* cs = nullptr;
};

TEST_F(CameraShakeTest, StartFollowsThePlayerAndLooksAtTheEnemy) {
  // One component serves as both the camera and its noise, so the gains a shake writes are the
  // ones amplitude() and frequency() read.
  EXPECT_EQ(cs->vcam.get(), rig);
  EXPECT_EQ(cs->virtualCameraNoise.get(), rig);
  EXPECT_EQ(cs->Player.get(), &player->transform());
  EXPECT_EQ(cs->Enemy.get(), &enemy->transform());
  EXPECT_EQ(rig->follow.get(), &player->transform());
  EXPECT_EQ(rig->lookAt.get(), &enemy->transform());
}

TEST_F(CameraShakeTest, SoftPunchShakesUntilATenthOfASecondHasPassed) {
  cs->SoftpunchCameraShakeTimerON = true;
  // Three steps make 0.09375 s, still short of a tenth. The fourth ends the shake and clears
  // gains, flag and timer within that same frame.
  for (int frame = 1; frame <= 3; ++frame) {
    engine.runFrame(kStep);
    EXPECT_EQ(amplitude(), 5) << frame;
    EXPECT_EQ(frequency(), 11) << frame;
  }
  engine.runFrame(kStep);  // 0.125 s
  EXPECT_EQ(amplitude(), 0);
  EXPECT_EQ(frequency(), 0);
  EXPECT_FALSE(cs->SoftpunchCameraShakeTimerON);
  EXPECT_EQ(cs->timer, 0);
}

TEST_F(CameraShakeTest, BlastOfLengthZeroIsCancelledInTheFrameItIsAsked) {
  cs->TimerForBlast = 0;
  cs->BlastCameraSHakeTimerON = true;
  // The shake is over by the end of its first frame: one step of 0.03125 s is already past a
  // length of zero.
  engine.runFrame(kStep);
  EXPECT_FALSE(cs->BlastCameraSHakeTimerON);
  EXPECT_EQ(amplitude(), 0);
  EXPECT_EQ(cs->a, 0);
}

TEST_F(CameraShakeTest, BlastLastsItsLengthWithItsOwnGains) {
  cs->TimerForBlast = 0.2f;
  cs->BlastCameraSHakeTimerON = true;
  for (int frame = 1; frame <= 6; ++frame) {  // 0.1875 s
    engine.runFrame(kStep);
    EXPECT_EQ(amplitude(), 10);
    EXPECT_EQ(frequency(), 50);
  }
  // The seventh step brings the time to 0.21875 s, past the 0.2 s asked for.
  engine.runFrame(kStep);
  EXPECT_FALSE(cs->BlastCameraSHakeTimerON);
  EXPECT_EQ(amplitude(), 0);
}

TEST_F(CameraShakeTest, BothPunchesShareOneClockAndTheHardGainsWin) {
  cs->SoftpunchCameraShakeTimerON = true;
  cs->HardpunchCameraShakeTimerON = true;
  // The soft punch is handled first and the hard one after it, so the hard gains overwrite the
  // soft ones within the frame.
  engine.runFrame(kStep);  // the shared time grows twice: 0.0625
  EXPECT_EQ(amplitude(), 9);
  EXPECT_EQ(frequency(), 20);
  EXPECT_FLOAT_EQ(cs->timer, 0.0625f);
  // The hard punch's end resets the shared timer and the gains for both, so this frame shows no
  // shake although the soft flag is still up.
  engine.runFrame(kStep);  // soft sees 0.09375 and goes on; hard sees 0.125 and ends
  EXPECT_TRUE(cs->SoftpunchCameraShakeTimerON);
  EXPECT_FALSE(cs->HardpunchCameraShakeTimerON);
  EXPECT_EQ(cs->timer, 0);
  EXPECT_EQ(amplitude(), 0);
  engine.runFrame(kStep);  // the soft shake runs on from 0
  EXPECT_EQ(amplitude(), 5);
  EXPECT_FLOAT_EQ(cs->timer, 0.03125f);
}

TEST_F(CameraShakeTest, ShakeRequesterKeepsAskingWhileItsEffectExists) {
  GameObject& star = engine.createObject("star effect");
  auto& s = star.addComponent<shak>();
  s.isShuriken = true;
  GameObject& blast = engine.createObject("blast effect");
  blast.addComponent<shak>();
  // Far longer than the six frames run here (0.1875 s), so the blast cannot run out during the
  // test.
  cs->TimerForBlast = 10;
  engine.runFrame(kStep);
  EXPECT_EQ(s.cs.get(), cs);
  EXPECT_TRUE(cs->SoftpunchCameraShakeTimerON);
  EXPECT_TRUE(cs->BlastCameraSHakeTimerON);
  engine.destroy(star);
  engine.destroy(blast);
  // Five steps are 0.15625 s, enough for a whole soft shake to end once nothing raises its flag
  // again.
  engine.runFrames(5, kStep);
  EXPECT_FALSE(cs->SoftpunchCameraShakeTimerON);  // ended 0.1 s after the last request
  EXPECT_TRUE(cs->BlastCameraSHakeTimerON);       // runs out its length
}

TEST_F(CameraShakeTest, DollyCamerasFrameTheirOwnFighter) {
  GameObject& enemyDolly = engine.createObject("EnemyDolyCamera");
  auto& enemyRig = enemyDolly.addComponent<VirtualCamera>();
  enemyDolly.addComponent<Doly_Enemy_Camera>();
  GameObject& playerDolly = engine.createObject("PlayerDolyCamera");
  auto& playerRig = playerDolly.addComponent<VirtualCamera>();
  playerDolly.addComponent<Doly_Player_camera>();
  // The dolly cameras were added after SetUp's frame, so they need one of their own to start. Each
  // follows and looks at the same fighter, unlike the main camera, which follows one and looks at
  // the other.
  engine.runFrame(kStep);
  EXPECT_EQ(enemyRig.follow.get(), &enemy->transform());
  EXPECT_EQ(enemyRig.lookAt.get(), &enemy->transform());
  EXPECT_EQ(playerRig.follow.get(), &player->transform());
  EXPECT_EQ(playerRig.lookAt.get(), &player->transform());
}

}  // namespace
